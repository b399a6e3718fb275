// SPDX-License-Identifier: GPL-3.0-or-later
// The help window, opened modally from the Help menu: the game's things as
// pictures, each explained in the text box when clicked, and a few tips.
// The game stands still while it is open.
#pragma once

#include <QDialog>
#include <QImage>
#include <QRect>
#include <functional>
#include <string>
#include <vector>

#include "ui/HelpTexts.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zonkball {

class PictureStore;
class SettingsStore;

class frmHelp : public QDialog {
    Q_OBJECT
public:
    // Places itself where it was last closed, stops the game and plays its cue.
    frmHelp(const PictureStore& pictures, SettingsStore& settings, std::function<void(bool running)> setGameRunning,
            std::function<void(const char* cue)> playCue, QWidget* parent = nullptr);
    // The game goes on if the window goes without being closed.
    ~frmHelp() override;

    QPlainTextEdit* txtHelp() const { return txtHelp_; }
    // The text box's text as the game set it (its line breaks are "\r\n").
    const std::string& helpText() const { return helpText_; }
    QPushButton* cmdTips() const { return cmdTips_; }
    QPushButton* cmdClose() const { return cmdClose_; }
    QLabel* lblHelp() const { return lblHelp_; }
    QLabel* lblPoints(int index) const { return lblPoints_.at(static_cast<std::size_t>(index)); }

    // A picture of the window: its control's place in the window's pixels.
    struct Picture {
        const char* name;
        HelpTopic topic;
        QRect rect;
        QImage image;
    };
    const std::vector<Picture>& pictures() const { return pictures_; }

    void cmdTips_Click();
    void cmdClose_Click();

public Q_SLOTS:
    // Esc: closes as Close does.
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setHelpText(const char* text);
    // The frontmost picture under the point, or nullptr.
    const Picture* pictureAt(QPointF point) const;

    SettingsStore& settings_;
    std::function<void(bool)> setGameRunning_;
    QPlainTextEdit* txtHelp_;
    QPushButton* cmdTips_;
    QPushButton* cmdClose_;
    QLabel* lblHelp_;
    std::vector<QLabel*> lblPoints_;
    std::vector<Picture> pictures_;  // back to front
    std::string helpText_;
    float loadedLeft_, loadedTop_;  // twips, as read from the store
    const Picture* pressed_ = nullptr;
    bool closed_ = false;
};

}  // namespace zonkball
