#include "ui/button_pictures.h"

#include <QBitmap>
#include <QPainter>
#include <QPixmap>

namespace orvik {

namespace {

const QColor Olive(128, 128, 0);

// A column of small squares at the right edge, one of them red at the arrow's level, an arrow
// toward it (adding) or away from it (removing), and a red plus or minus at the lower left.
QIcon ListPicture(bool adding) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Olive);
    {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing, false);
        for (int row = 0; row < 4; ++row) {
            const int y = 1 + row * 4;
            p.fillRect(13, y, 3, 3, row == 1 ? Qt::red : Qt::black);
        }
        const QColor blue(0, 0, 255);
        p.setPen(blue);
        p.drawLine(2, 6, 10, 6);
        if (adding) {
            p.drawLine(8, 4, 10, 6);
            p.drawLine(8, 8, 10, 6);
            p.drawLine(9, 5, 9, 7);
        } else {
            p.drawLine(4, 4, 2, 6);
            p.drawLine(4, 8, 2, 6);
            p.drawLine(3, 5, 3, 7);
        }
        p.fillRect(1, 12, 5, 1, Qt::red);
        if (adding) {
            p.fillRect(3, 10, 1, 5, Qt::red);
        }
    }
    pixmap.setMask(pixmap.createMaskFromColor(Olive, Qt::MaskInColor));
    return QIcon(pixmap);
}

}  // namespace

QIcon AddPicture() {
    return ListPicture(true);
}

QIcon RemovePicture() {
    return ListPicture(false);
}

QIcon CheckPicture() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Olive);
    {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(QColor(0, 128, 0), 2));
        p.drawLine(3, 8, 6, 11);
        p.drawLine(6, 11, 12, 4);
    }
    pixmap.setMask(pixmap.createMaskFromColor(Olive, Qt::MaskInColor));
    return QIcon(pixmap);
}

}  // namespace orvik
