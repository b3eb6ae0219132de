// Every fixed caption of every window fits its control at 1× with the game's
// fonts: nothing a player must read is clipped.
#include "GameFixture.h"
#include "objectbox/Boite.h"
#include "scenes/opening/Form14.h"
#include "toolkit/Text.h"

#include <QFontMetricsF>

using namespace vx;

class Captions : public GameTest {};

TEST_F(Captions, EveryFixedCaptionFitsItsControl) {
    d.startAtHouse();
    game().boite();
    game().form14();
    QStringList overflow;
    for (Form* f : game().forms()) {
        for (Control* c : f->controls()) {
            QString caption;
            FontSpec font;
            int inset = 0; // a border takes a pixel on each side
            if (auto* l = dynamic_cast<Label*>(c)) {
                caption = l->Caption();
                font = l->font();
                inset = l->border() ? 1 : 0;
            } else if (auto* b = dynamic_cast<CommandButton*>(c)) {
                caption = b->Caption();
                font = b->font();
                inset = 2;
            }
            if (caption.isEmpty()) continue;
            const QFontMetricsF fm(gameFont(font));
            const QRectF box(0, 0, toPx(c->Width()) - 2 * inset, toPx(c->Height()) - 2 * inset);
            const QRectF need = fm.boundingRect(box, Qt::TextWordWrap | Qt::AlignHCenter, caption);
            if (need.width() > box.width() + 0.01 || need.height() > box.height() + 0.01)
                overflow << QStringLiteral("%1.%2 (%3: %4x%5 in %6x%7)")
                                .arg(f->name(), c->name(), caption)
                                .arg(need.width(), 0, 'f', 1)
                                .arg(need.height(), 0, 'f', 1)
                                .arg(box.width())
                                .arg(box.height());
        }
    }
    EXPECT_TRUE(overflow.isEmpty()) << overflow.join(QLatin1Char('\n')).toStdString();
}
