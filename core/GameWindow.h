// A window of this game: the introduction, the scenes, the object box and the
// door. The runtime it lives in is the game.
#pragma once

#include "Game.h"
#include "toolkit/Form.h"

namespace vx {

class GameWindow : public Form {
public:
    GameWindow(Game& game, QString name, QString caption, int widthTwips, int heightTwips)
        : Form(game, std::move(name), std::move(caption), widthTwips, heightTwips), game_(game) {}
    Game& game() const { return game_; }

private:
    Game& game_;
};

} // namespace vx
