#include "ui/qt_messages.h"

#include <QMessageBox>
#include <QString>

namespace orvik {

namespace {

void ShowBox(QMessageBox::Icon icon, const std::string& text) {
    QMessageBox box(icon, QStringLiteral("Orvik"), QString::fromStdString(text), QMessageBox::Ok);
    box.exec();
}

}  // namespace

void QtMessages::ShowMessage(const std::string& text) {
    ShowBox(QMessageBox::NoIcon, text);
}

void QtMessages::ShowError(const std::string& text) {
    ShowBox(QMessageBox::Critical, text);
}

bool QtMessages::Confirm(const std::string& text) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Orvik"), QString::fromStdString(text),
                    QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace orvik
