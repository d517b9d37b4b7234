/*
 * Two constant tables searched from the top: one turns an object's tag into an ingredient kind,
 * the other turns a kind and a product number into the next product and its picture. A product is
 * thus built up step by step, and a pair without a row is refused.
 */
#include "hummus/Recipes.h"

#include <array>

namespace hummus {
namespace {

struct TagKind {
    std::string_view tag;
    int kind;
};
constexpr std::array kTags{
    TagKind{"Hummus", kHummus},      TagKind{"Fool", kFool},       TagKind{"Falafel", kFalafel},
    TagKind{"tSalad", kTahiniSalad}, TagKind{"rSalad", kRegularSalad}, TagKind{"hSauce", kHotSauce},
    TagKind{"Sour", kSour},          TagKind{"Mint", kMint},       TagKind{"Chickpea", kChickpea},
};

// One allowed step: adding kind to product before gives product after. Falafel on 1 gives 4 with
// picture 3, and hummus on 2 gives the same, so either order works. Salads need 4 or 20 first, and
// hot sauce needs a salad.
struct Transition {
    int kind, before, after, picture;
};
// Breads (0 regular, 16 hamam) take hummus, fool and falafel, then salads and hot sauce;
// containers (9) take hummus or fool, then their own sides.
constexpr std::array kRecipes{
    Transition{kHummus, 0, 1, 0},   Transition{kHummus, 2, 4, 3},   Transition{kHummus, 9, 12, 0},
    Transition{kHummus, 16, 17, 0}, Transition{kHummus, 18, 20, 3},
    Transition{kFool, 0, 3, 1},     Transition{kFool, 9, 10, 1},    Transition{kFool, 16, 19, 1},
    Transition{kFalafel, 0, 2, 2},  Transition{kFalafel, 1, 4, 3},  Transition{kFalafel, 16, 18, 2},
    Transition{kFalafel, 17, 20, 3},
    Transition{kTahiniSalad, 4, 7, 4},  Transition{kTahiniSalad, 20, 23, 4},
    Transition{kRegularSalad, 4, 5, 5}, Transition{kRegularSalad, 20, 21, 5},
    Transition{kHotSauce, 5, 6, 6}, Transition{kHotSauce, 7, 8, 7}, Transition{kHotSauce, 21, 22, 6},
    Transition{kHotSauce, 23, 24, 7},
    Transition{kSour, 10, 11, 2},
    Transition{kMint, 12, 14, 3},   Transition{kMint, 13, 15, 4},
    Transition{kChickpea, 12, 13, 5}, Transition{kChickpea, 14, 15, 4},
};

}  // namespace

int moverKindOfTag(std::string_view tag) {
    for (const TagKind& t : kTags)
        if (t.tag == tag) return t.kind;
    return kNoMover;
}

// No kind has a row starting from its own result, so applying the same topping twice in a row
// changes the product only once.
std::optional<Topped> applyTopping(int kind, int productId) {
    for (const Transition& t : kRecipes)
        if (t.kind == kind && t.before == productId) return Topped{t.after, t.picture};
    return std::nullopt;
}

}  // namespace hummus
