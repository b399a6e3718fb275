// SPDX-License-Identifier: GPL-3.0-or-later
// The whole state of a game, field by field: what a recording's header
// carries so that a replay stands exactly where the recorded game stood at
// its Play (the board's size, the best score, the puck left by the last
// game, every sprite). The pictures bound to the records are not state: they
// are the same in every run.
#pragma once

#include <string>
#include <type_traits>

#include "app/Module.h"
#include "board/Board.h"

namespace zonkball {

// Calls visit(name, field) for every field of the state, each a number, a
// flag, an enumeration or a string.
template <typename Visit>
void visitState(Board& b, ModuleState& m, ScorePanel& p, Visit&& visit) {
    const auto record = [&](const std::string& name, SpriteRecord& r) {
        visit(name + ".X", r.X);
        visit(name + ".Y", r.Y);
        visit(name + ".Width", r.Width);
        visit(name + ".Height", r.Height);
        visit(name + ".Visible", r.Visible);
    };
    const auto records = [&](const char* name, auto& array) {
        for (std::size_t i = 0; i < array.size(); ++i) record(std::string(name) + "." + std::to_string(i), array[i]);
    };
    const auto control = [&](const std::string& name, ControlBox& c) {
        visit(name + ".Left", c.Left);
        visit(name + ".Top", c.Top);
        visit(name + ".Width", c.Width);
        visit(name + ".Height", c.Height);
        visit(name + ".Visible", c.Visible);
        visit(name + ".Caption", c.Caption);
    };
    const auto colour = [&](const std::string& name, Colour& c) {
        visit(name + ".r", c.r);
        visit(name + ".g", c.g);
        visit(name + ".b", c.b);
    };
    const auto placement = [&](const std::string& name, WindowPlacement& w) {
        visit(name + ".Left", w.Left);
        visit(name + ".Top", w.Top);
        visit(name + ".Width", w.Width);
        visit(name + ".Height", w.Height);
        visit(name + ".WindowState", w.WindowState);
    };

    visit("Score", m.Score);
    visit("Highscore", m.Highscore);
    visit("Highscorer", m.Highscorer);
    visit("BoardLoaded", m.BoardLoaded);
    visit("GameOver", m.GameOver);
    visit("SoundFile", m.SoundFile);
    visit("lblScore", p.lblScore);
    visit("lblLevel", p.lblLevel);
    visit("lblLives", p.lblLives);
    visit("shownScore", b.shownScore_);
    visit("shownLevel", b.shownLevel_);
    visit("shownReserve", b.shownReserve_);

    ShapeControl& s = b.shapePuck;
    visit("shapePuck.Left", s.Left);
    visit("shapePuck.Top", s.Top);
    visit("shapePuck.Width", s.Width);
    visit("shapePuck.Height", s.Height);
    visit("shapePuck.Visible", s.Visible);
    visit("shapePuck.Shape", s.Shape);
    visit("shapePuck.FillStyle", s.FillStyle);
    colour("shapePuck.FillColor", s.FillColor);
    colour("shapePuck.BorderColor", s.BorderColor);
    visit("Timer1.Enabled", b.Timer1.Enabled);
    visit("Timer1.Interval", b.Timer1.Interval);
    visit("extents.ScaleLeft", b.extents.ScaleLeft);
    visit("extents.ScaleTop", b.extents.ScaleTop);
    visit("extents.ScaleWidth", b.extents.ScaleWidth);
    visit("extents.ScaleHeight", b.extents.ScaleHeight);
    control("cmdDrop", b.cmdDrop);
    control("cmdPlay", b.cmdPlay);
    control("Label7", b.Label7);
    control("lblPaused", b.lblPaused);
    visit("paused", b.paused);
    visit("Caption", b.Caption);
    placement("placement", b.placement);

    visit("Distance", b.Distance);
    visit("Increment", b.Increment);
    visit("PuckBelowPaddle", b.PuckBelowPaddle);
    visit("PuckBlownUp", b.PuckBlownUp);
    visit("Energized", b.Energized);
    visit("SecondSwarmOut", b.SecondSwarmOut);
    visit("EnergypodReach", b.EnergypodReach);
    visit("EnergizedTicks", b.EnergizedTicks);
    visit("Lives", b.Lives);
    visit("PaddleWidth", b.PaddleWidth);
    visit("PaddleWidthEnergized", b.PaddleWidthEnergized);
    visit("PaddleWidthNormal", b.PaddleWidthNormal);
    visit("EnergizedStart", b.EnergizedStart);
    visit("EnergizedDuration", b.EnergizedDuration);
    visit("PauseTime", b.PauseTime);
    visit("Pi", b.Pi);
    visit("XMove", b.XMove);
    visit("YMove", b.YMove);
    visit("PaddleDeflection", b.PaddleDeflection);
    visit("EnergypodJitter", b.EnergypodJitter);
    visit("LevelKind", b.LevelKind);
    visit("KillCount", b.KillCount);
    visit("EnergypodCenterX", b.EnergypodCenterX);
    visit("EnergypodCenterY", b.EnergypodCenterY);
    visit("Friction", b.Friction);
    visit("Speed1", b.Speed1);
    visit("Speed2", b.Speed2);
    visit("Speed3", b.Speed3);
    visit("Speed4", b.Speed4);
    visit("Speed5", b.Speed5);
    visit("Speed6", b.Speed6);
    visit("PuckTop", b.PuckTop);
    visit("PuckBottom", b.PuckBottom);
    visit("PuckLeft", b.PuckLeft);
    visit("PuckRight", b.PuckRight);
    visit("PuckSize", b.PuckSize);
    visit("NormalTop", b.NormalTop);
    visit("NormalLeft", b.NormalLeft);
    visit("NormalHeight", b.NormalHeight);
    visit("NormalWidth", b.NormalWidth);
    visit("Level", b.Level);
    visit("ArseKilled", b.ArseKilled);
    visit("FrameCounter", b.FrameCounter);
    visit("PaddleDrawnX", b.PaddleDrawnX);
    visit("PaddleDrawnY", b.PaddleDrawnY);
    visit("MouseX", b.MouseX);
    visit("MouseY", b.MouseY);
    visit("PaddleDrawnImage", b.PaddleDrawnImage);
    visit("PuckInPlay", b.PuckInPlay);
    visit("SeekerTimer", b.SeekerTimer);
    records("Arse", b.Arse);
    records("GrayArse", b.GrayArse);
    record("QueenArse", b.QueenArse);
    record("KnightArse", b.KnightArse);
    visit("ExplosionY", b.ExplosionY);
    visit("ExplosionX", b.ExplosionX);
    visit("ExplosionHeight", b.ExplosionHeight);
    visit("ExplosionWidth", b.ExplosionWidth);
    records("Mines", b.Mines);
    record("Sidestopper", b.Sidestopper);
    visit("EnergypodY", b.EnergypodY);
    visit("EnergypodX", b.EnergypodX);
    visit("EnergypodHeight", b.EnergypodHeight);
    visit("EnergypodWidth", b.EnergypodWidth);
    visit("EnergypodVisible", b.EnergypodVisible);
    record("Pointspod", b.Pointspod);
    visit("CatfishY", b.CatfishY);
    visit("CatfishX", b.CatfishX);
    visit("CatfishHeight", b.CatfishHeight);
    visit("CatfishWidth", b.CatfishWidth);
    visit("CatfishVisible", b.CatfishVisible);
    visit("PaddleLeft", b.PaddleLeft);
    visit("PaddleTop", b.PaddleTop);
    visit("PaddleRight", b.PaddleRight);
    visit("PaddleVisible", b.PaddleVisible);
    visit("PaddleImage", b.PaddleImage);
    records("Seeker", b.Seeker);
}

// The state as one compact JSON object; every number in a form that reads
// back to the very same value.
std::string stateText(const Board& b, const ModuleState& m, const ScorePanel& p);

// Sets every field named in `json` (a JSON object's text, as StateText
// writes it); false with a message for a field that is unknown, of the
// wrong type or out of its type's range. Fields not named keep their values.
bool restoreState(const std::string& json, Board& b, ModuleState& m, ScorePanel& p, std::string& error);

}  // namespace zonkball
