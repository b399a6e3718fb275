// The help window, opened modally from the Help menu.
#pragma once

#include <QDialog>

class QPushButton;

namespace zonkball {

class frmHelp : public QDialog {
    Q_OBJECT
public:
    explicit frmHelp(QWidget* parent = nullptr);
    QPushButton* cmdClose() const { return cmdClose_; }

private:
    QPushButton* cmdClose_;
};

}  // namespace zonkball
