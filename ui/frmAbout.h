// The About box, opened from the Help menu without blocking the game.
#pragma once

#include <QDialog>

class QPushButton;

namespace zonkball {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);
    QPushButton* cmdOK() const { return cmdOK_; }

private:
    QPushButton* cmdOK_;
};

}  // namespace zonkball
