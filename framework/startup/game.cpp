/*
 * Tracks the current game in one pointer, which a destructor clears only if it still points to
 * that game.
 */
#include "framework/startup/game.h"

#include <stdexcept>

namespace tumblo {
namespace {

Game* current = nullptr;

}  // namespace

Game& Game::Current() {
  if (!current) throw std::logic_error("no game is running");
  return *current;
}

Game::Game() { current = this; }

Game::~Game() {
  if (current == this) current = nullptr;
}

}  // namespace tumblo
