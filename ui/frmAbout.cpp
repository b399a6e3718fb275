/*
 * Builds a fixed-size dialog whose OK button, owned by it as a child, closes it as accepted.
 */
#include "ui/frmAbout.h"

#include <QPushButton>

namespace zonkball {

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About Zonkball"));
    setFixedSize(296, 255);
    cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
    cmdOK_->setGeometry(176, 168, 108, 31);
    // Enter triggers OK even without button focus.
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace zonkball
