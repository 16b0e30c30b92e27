// The controls of the two dialogs, found by their object names as a user's tools would find
// them: the dialogs keep their widgets to themselves.
#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "ui/own_dialog.h"
#include "ui/target_dialog.h"

namespace orvik::test {

// Tests get typed pointers to a dialog's widgets here, looked up by object name. The overloads of
// ControlsOf take a dialog, call Control once for each field and return the pointers as one plain
// struct. The pointers are borrowed: the dialog still owns its widgets, so the struct must not be
// used after the dialog is destroyed.
template <typename W>
W* Control(QWidget& window, const char* name) {
    W* widget = window.findChild<W*>(QString::fromLatin1(name));
    if (widget == nullptr) {
        // Marks the test as failed without stopping it, so a null pointer still reaches the caller
        // and dereferencing it would crash the run.
        ADD_FAILURE() << window.objectName().toStdString() << " has no " << name;
    }
    return widget;
}

struct TargetControls {
    QLabel* Label1;
    QLabel* Azimuth;
    QLabel* Distance;
    QLineEdit* ETime;
    QLineEdit* EAZ;
    QLineEdit* EDs;
    QListWidget* LData;
    QPushButton* BAdd;
    QPushButton* BDel;
    QPushButton* BOK;
};

inline TargetControls ControlsOf(TFTarget& dialog) {
    // Filled by position, so this list must follow the field order of the struct; two swapped
    // labels would still compile.
    return {Control<QLabel>(dialog, "Label1"),     Control<QLabel>(dialog, "Azimuth"),
            Control<QLabel>(dialog, "Distance"),   Control<QLineEdit>(dialog, "ETime"),
            Control<QLineEdit>(dialog, "EAZ"),     Control<QLineEdit>(dialog, "EDs"),
            Control<QListWidget>(dialog, "LData"), Control<QPushButton>(dialog, "BAdd"),
            Control<QPushButton>(dialog, "BDel"),  Control<QPushButton>(dialog, "BOK")};
}

struct OwnControls {
    QLabel* Label1;
    QLineEdit* Ecog;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* Esog;
    QLabel* Label4;
    QPushButton* BOK;
};

inline OwnControls ControlsOf(TFOwn& dialog) {
    return {Control<QLabel>(dialog, "Label1"),  Control<QLineEdit>(dialog, "Ecog"),
            Control<QLabel>(dialog, "Label2"),  Control<QLabel>(dialog, "Label3"),
            Control<QLineEdit>(dialog, "Esog"), Control<QLabel>(dialog, "Label4"),
            Control<QPushButton>(dialog, "BOK")};
}

}  // namespace orvik::test
