// A window for tests only, holding one control of each kind, so that every kind
// can be painted and exercised in one place.
#pragma once

#include "core/Assets.h"
#include "core/Game.h"
#include "toolkit/Form.h"

namespace vx {

// Each control of the window is given properties that make its kind draw in a distinctive way:
// opaque and transparent labels, filled and bordered shapes, a stretched picture, grouped options
// and a scroll bar.
class SamplerForm : public Form {
public:
    explicit SamplerForm(Game& game) : Form(game, "Sampler", QStringLiteral("Échantillon"), 6000, 4500) {
        setBackColor(0x00C0E0E0_bgr);
        ImgLoup.load(assets::kWolfRight);
        // Stretch is set before the load, and the picture is drawn to the control's 900 × 900 box.
        ImgEtire.setStretch(true);
        ImgEtire.load(assets::kHat);
        Eti.setCaption(QStringLiteral("Étiquette opaque, centrée, qui passe à la ligne"));
        Eti.setBackColor(0x00FFFFFF_bgr);
        Eti.setBorder(true);
        Eti.setAlignment(Align::Center);
        Eti.setFont({QStringLiteral("Kabel Bk BT"), 9.75, false});
        EtiTransparente.setTransparent(true);
        EtiTransparente.setCaption(QStringLiteral("Transparente"));
        EtiTransparente.setForeColor(0x000000C0_bgr);
        EtiTransparente.setFont({QStringLiteral("Impact"), 12, false});
        Rect.setFill(0x0000C0C0_bgr);
        Rect.setBorder(SysColor::WindowText, 2);
        Ovale.setFill(0x00FFFFFF_bgr);
        Cercle.setFill(0x000000FF_bgr);
        Cercle.setBorder(SysColor::WindowFrame, 4);
        Bouton.setCaption(QStringLiteral("QUITTER"));
        Bouton.setBackColor(0x000080FF_bgr);
        Bouton.setFont({QStringLiteral("OzHandicraft BT"), 12, true});
        Cadre.setCaption(QStringLiteral("Cadre"));
        Opt1.setCaption(QStringLiteral("Oui"));
        Opt2.setCaption(QStringLiteral("Non"));
        // Both options are placed inside Cadre, and Opt1 starts chosen.
        Opt1.setContainer(&Cadre);
        Opt2.setContainer(&Cadre);
        Opt1.setValue(true);
        // A value of 3 in 0 to 10 puts the thumb away from both arrows.
        Dfv.setRange(0, 10);
        Dfv.setValue(3);
        // Two points are drawn straight on the form, right of the scroll bar's 5385 edge and
        // covered by no control.
        pset(5400, 4200, 3, 0x00FF0000_bgr);
        pset(5500, 4200, 1, 0x000000FF_bgr);
    }

    Label EtiTransparente{*this, "EtiTransparente", 2400, 120, 1800, 400};
    Image ImgLoup{*this, "ImgLoup", 120, 120, 0, 0};
    Image ImgEtire{*this, "ImgEtire", 1800, 2700, 900, 900};
    Label Eti{*this, "Eti", 2400, 600, 1800, 700};
    Shape Rect{*this, "Rect", Shape::Kind::Rectangle, 2400, 1500, 700, 500};
    Shape Ovale{*this, "Ovale", Shape::Kind::Oval, 3300, 1500, 900, 500};
    Shape Cercle{*this, "Cercle", Shape::Kind::Circle, 4400, 1500, 900, 600};
    Line Lgn{*this, "Lgn", 120, 2600, 1600, 3800, 3, SysColor::WindowText};
    CommandButton Bouton{*this, "Bouton", 4400, 240, 1400, 500};
    OptionButton Opt1{*this, "Opt1", 120, 300, 1500, 300, 0};
    OptionButton Opt2{*this, "Opt2", 120, 700, 1500, 300, 1};
    Frame Cadre{*this, "Cadre", 2900, 2400, 1800, 1200};
    VScrollBar Dfv{*this, "Dfv", 5100, 2300, 285, 1900};
};

} // namespace vx
