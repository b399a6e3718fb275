// SPDX-License-Identifier: GPL-3.0-or-later
// The score panel: a strip at the top of the main window with the score,
// the level and the pucks in reserve. The board writes the texts (the
// ScorePanel model); the panel shows them.
#pragma once

#include <QWidget>
#include <array>
#include <string>

#include "base/Module.h"

class QLabel;

namespace zonkball {

class frmScore : public QWidget {
    Q_OBJECT
public:
    explicit frmScore(const ScorePanel& panel, QWidget* parent = nullptr);

    // Shows the model's texts; a label is touched only when its text changed.
    void refresh();

    QLabel* lblScore() const { return lblScore_; }
    QLabel* lblLevel() const { return lblLevel_; }
    QLabel* lblLives() const { return lblLives_; }
    const std::array<QLabel*, 3>& Label1() const { return label1_; }

    // The panel's designed client height in twips, and its thin border.
    static constexpr int DesignedHeightTwips = 360;
    static constexpr int BorderPixels = 1;
    // The panel's height in the main window, border included.
    static constexpr int OuterHeight = DesignedHeightTwips / 15 + 2 * BorderPixels;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ScorePanel& panel_;
    QLabel* lblScore_;
    QLabel* lblLevel_;
    QLabel* lblLives_;
    std::array<QLabel*, 3> label1_{};
    std::array<std::string, 3> shown_;
};

}  // namespace zonkball
