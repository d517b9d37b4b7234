#pragma once
// The kitchen of every hummus level: bread piles with their places, the ingredient bowls and
// their spoons, the falafel fryer, the tea stove and its pots, the trash. It fills the lower
// part of the screen (y from -10 to about 2.5) below the customers' seats.
namespace engine {
class World;
}

namespace scenes {

void buildHummusKitchen(engine::World& world);

}  // namespace scenes
