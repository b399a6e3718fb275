#include "support/FakeHost.h"

#include <gtest/gtest.h>

namespace zonkball::testing {

void FakeHost::PaintPicture(PictureRef picture, float x, float y) {
    if (!picture) {
        emptyPaints.push_back(picture);
        return;
    }
    paints.push_back(Paint{picture.id, x, y});
    log.push_back(std::string("paint ") + InfoOf(picture.id).name);
}

void FakeHost::Cls() {
    ++clears;
    log.push_back("cls");
}

void FakeHost::SetBackColor(Colour colour) {
    backColors.push_back(colour);
    ++clears;
    log.push_back("cls");
}

void FakeHost::PlaySound(const std::string& fileName) {
    cues.push_back(fileName);
    log.push_back("cue " + fileName);
}

float FakeHost::Rnd() {
    ++draws;
    if (rnd.empty()) {
        ADD_FAILURE() << "unscripted random draw #" << draws;
        return 0;
    }
    const float value = rnd.front();
    rnd.pop_front();
    return value;
}

void FakeHost::DoEvents() {
    ++doEvents;
    clock += clockStepPerDoEvents;
    if (onDoEvents) onDoEvents();
}

BoardFixture::BoardFixture() {
    board.Form_Load();
    host.ClearRecords();
}

void BoardFixture::StartAndDrop() {
    host.Script({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});  // the six speeds: 4 each
    board.setvars();
    host.Script({0.5f, 0.25f, 0.5f});  // the drop's left edge and its two angles
    board.setdropvars();
    board.shapePuck.Visible = true;
    host.ClearRecords();
}

void BoardFixture::PlacePuck(float left, float top, double xMove, double yMove) {
    ShapeControl& puck = board.shapePuck;
    puck.Left = left;
    puck.Top = top;
    puck.Width = 8;
    puck.Height = 8;
    puck.Visible = true;
    board.XMove = xMove;
    board.YMove = yMove;
}

}  // namespace zonkball::testing
