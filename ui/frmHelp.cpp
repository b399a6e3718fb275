/*
 * Builds a fixed-size dialog whose Close button ends it with the Accepted result.
 */
#include "ui/frmHelp.h"

#include <QPushButton>

namespace zonkball {

frmHelp::frmHelp(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Help"));
    setFixedSize(354, 420);
    setStyleSheet(QStringLiteral("frmHelp { background: black; }"));
    cmdClose_ = new QPushButton(QStringLiteral("Close"), this);
    // Reaches x 345 and y 409, inside the 354 by 420 area.
    cmdClose_->setGeometry(272, 384, 73, 25);
    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace zonkball
