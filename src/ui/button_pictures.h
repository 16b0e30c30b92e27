// The 16 x 16 pictures of the "Add" and "Remove" buttons, drawn here rather than shipped as
// files. Olive marks the transparent pixels; QIcon makes the grey picture of a disabled button.
#pragma once

#include <QIcon>

namespace orvik {

QIcon AddPicture();
QIcon RemovePicture();
// The green check mark of the "OK" and "Done" buttons.
QIcon CheckPicture();

}  // namespace orvik
