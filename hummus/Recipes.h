#pragma once
// The recipe table of the served products: what a topping turns a product number into, and
// which of the product's pictures it shows then.
#include <optional>
#include <string_view>

namespace hummus {

// Ingredient kinds (`detectCollHummusRest.typeOfMover`); 0 is none.
enum MoverKind : int {
    kNoMover = 0,
    kHummus = 1,
    kFool = 2,
    kFalafel = 3,
    kTahiniSalad = 4,
    kRegularSalad = 5,
    kHotSauce = 6,
    kSour = 7,
    kMint = 8,
    kChickpea = 9,
};

// The kind carried by an object with this tag; kNoMover for any other tag.
int moverKindOfTag(std::string_view tag);

struct Topped {
    int productId;     // the number after the topping
    int pictureIndex;  // index into the product's pictures
};

// Empty when the pair is not in the table: the product stays as it is.
std::optional<Topped> applyTopping(int kind, int productId);

}  // namespace hummus
