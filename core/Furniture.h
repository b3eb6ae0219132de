// The furniture scenes share, as typed controls that set themselves up and
// register with their scene where they are declared:
//   LivesLabel EtiVie{*this};
//   BadgeStroke Lgn2{*this, "Lgn2", BadgeStroke::Rising};
//   SlotImage ImgObjet{*this};            // 10080, 6960 unless the scene moves it
// Places are the usual ones; the few scenes that differ pass their own.
#pragma once

#include "Scene.h"

namespace vx {

// The number of lives, yellow, at the top left of every scene.
class LivesLabel : public Label {
public:
    explicit LivesLabel(Scene& scene);
};

// One stroke of the multiplication sign between the head and the count.
class BadgeStroke : public Line {
public:
    enum Direction {
        Rising,  // from 1320, 600 to 1080, 360
        Falling, // from 1320, 360 to 1080, 600
    };
    BadgeStroke(Scene& scene, QString name, Direction d);
};

// The wolf's head of the lives badge.
class WolfHead : public Image {
public:
    explicit WolfHead(Scene& scene);
};

// The hidden images holding the hot spots' cursors: ImgMain1 the open hand,
// ImgMain2 the pointing hand (the grasping hand on the straw and wood houses).
class Hand : public Image {
public:
    enum Kind { Open, Pointing, Grasping };
    Hand(Scene& scene, QString name, int left, int top, Kind kind);
};

// The object in hand, drawn over the slot's frame.
class SlotImage : public Image {
public:
    explicit SlotImage(Scene& scene, int left = 10080, int top = 6960);
};

// The slot's frame: its colour says idle or in use.
class SlotFrame : public Label {
public:
    explicit SlotFrame(Scene& scene, int left = 10080);
};

// "OBJETS", which opens the object box.
class ObjetsLabel : public Label {
public:
    explicit ObjetsLabel(Scene& scene, int left = 10080);
};

// The map of the forest paths, shown once the sign puzzle is solved.
class MapBadge : public Image {
public:
    explicit MapBadge(Scene& scene, int left = 360);
};

// A scene's own copy of an object's picture, for the in-use rule: the box gives
// this scene's slot this very picture. Hidden; the scene may show it.
class OwnObject : public Image {
public:
    OwnObject(Scene& scene, QString name, Objet objet, int left, int top, int width, int height,
        Events events = {});
};

// The speech bubble of a scene with dialogue: the big oval, the trail of three
// smaller ones from the speaker, and the line of text. It is not a control: it
// gathers the scene's own five, wherever they stand in its table.
class SpeechBubble {
public:
    SpeechBubble(Shape& FmeBulle, Shape& FmeBulle2, Shape& FmeBulle3, Shape& FmeBulle4, Label& EtiTexte);
    // One tick of the scene's bubble timer: the counter goes up and the next oval
    // shows, FmeBulle4 first. At 4 the big oval shows, the timer stops, the
    // counter goes back to 0, and grow() returns true: the scene's dialogue goes on.
    template <class Counter> bool grow(Counter& compte, Timer& minuterie) {
        ++compte;
        if (compte == 1) FmeBulle4_.show();
        if (compte == 2) FmeBulle3_.show();
        if (compte == 3) FmeBulle2_.show();
        if (compte != 4) return false;
        FmeBulle_.show();
        minuterie.stop();
        compte = 0;
        return true;
    }
    // The bubble closes: all five hidden.
    void close();

private:
    Shape& FmeBulle_;
    Shape& FmeBulle2_;
    Shape& FmeBulle3_;
    Shape& FmeBulle4_;
    Label& EtiTexte_;
};

// The pulsing arrow that shows the way off a scene: in front of it, the arrow
// shrinks towards its top and grows back, frame 1 to 5 and back, one frame a
// tick; elsewhere it is hidden and its step goes back to 0.
class PulsingArrow {
public:
    // frames: ImgFleche1 … ImgFleche5, hidden, holding the pictures of `asset`
    // (a path with %1 for the frame's number); arrow: the one shown, with its
    // own picture like frame 1, hidden until the wolf stands in front.
    // The arrow and its frames must be declared before it in the window's
    // table (it loads their pictures as it is made): if one is not made yet,
    // the program stops at start-up naming the window.
    PulsingArrow(Form& window, Image& arrow, std::array<Image*, 5> frames, const QString& asset);
    template <class Counter> void tick(bool inFront, Counter& etape) {
        if (!inFront) {
            arrow_.hide();
            etape = 0;
            return;
        }
        arrow_.show();
        ++etape;
        if (etape >= 1 && etape <= 8) arrow_.setPicture(frames_[kOrder[etape - 1] - 1]->picture());
        if (etape == 8) etape = 0;
    }

private:
    static constexpr int kOrder[8] = {1, 2, 3, 4, 5, 4, 3, 2};
    Image& arrow_;
    std::array<Image*, 5> frames_;
};

} // namespace vx
