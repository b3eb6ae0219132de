// Paints a window from the model: the one painter of the game, used by the Qt
// front end and by the screenshot tool alike.
#pragma once

#include <QImage>

class QPainter;

namespace vx {

class Form;

struct PaintOptions {
    qreal devicePixelRatio = 1.0;
    bool outlines = false; // outline every control's rectangle (art checks)
};

void paintForm(QPainter& p, const Form& form, const PaintOptions& options = {});
QImage renderForm(const Form& form, const PaintOptions& options = {});

} // namespace vx
