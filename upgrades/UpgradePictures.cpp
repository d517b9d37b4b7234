/*
 * Turns an upgrade's name into what the menus show for it: caption, effect line, icon and side
 * picture. Constant tables map names to words or paths, and the public functions at the end scan
 * them by exact name. Words come back as pointers to constants, null when there are none; paths
 * come back as fresh strings, or nullopt. Side pictures also depend on a level and go through
 * text::localized, while icons are returned as stored. Nothing here changes at run time, so the
 * functions can be called in any order.
 */
#include "upgrades/UpgradePictures.h"

#include <algorithm>
#include <array>

#include "text/Language.h"

namespace upgrades {
namespace {

// One table entry: an exact upgrade name and its picture path. Both are views of string literals,
// so a Row owns nothing.
struct Row {
    std::string_view upgrade;
    std::string_view path;
};

// Gives the first row whose name equals `upgrade`, case included, or null; the pointer leads into
// the table passed in. N is deduced, so tables of different lengths share this. A table's declared
// size must match its rows: spare ones would be value-initialised, with an empty name that an
// empty `upgrade` would match.
template <size_t N>
const Row* findRow(const std::array<Row, N>& table, std::string_view upgrade) {
    auto it = std::find_if(table.begin(), table.end(),
                           [upgrade](const Row& r) { return r.upgrade == upgrade; });
    return it == table.end() ? nullptr : &*it;
}

// "ChickPeaPrice", "MintPrice" and "SourPrice" have none: the scene sets theirs.
constexpr std::array<Row, 38> kIcons{{
    {"RegSlots", "HummusSprites/GUIRegSandNumber"},
    {"RegPrice", "HummusSprites/GUIRegSandPrice"},
    {"FalafelPlace", "HummusSprites/GUIFalafelPlace"},
    {"FalafelPrice", "HummusSprites/GUIFalafelPrice"},
    {"TeaCups", "HummusSprites/GUIStove"},
    {"TeaPrice", "HummusSprites/GUITeaPrice"},
    {"HummusPrice", "HummusSprites/GUIHummusPrice"},
    {"HamamSlots", "HummusSprites/GUIHamamBreadPortions"},
    {"HamamPrice", "HummusSprites/GUIHamamBreadPrice"},
    {"FoolPrice", "HummusSprites/GUIFoolPrice"},
    {"SaladRegPrice", "HummusSprites/GUIRegSaladPrice"},
    {"SaladTahPrice", "HummusSprites/GUITahiniSaladPrice"},
    {"HotSauce", "HummusSprites/GUIHotSauce"},
    {"ContPortions", "HummusSprites/GUIContPortions"},
    {"ContPrice", "HummusSprites/GUIContPrice"},
    {"HummusLights", "Shared/Lights"},
    {"MashawiLights", "Shared/Lights"},
    {"HummusPlants", "Shared/Plants"},
    {"MashawiPlants", "Shared/Plants"},
    {"HummusChairs", "Shared/Chairs"},
    {"MashawiChairs", "Shared/Chairs"},
    {"HummusSpeakers", "Shared/Speakers"},
    {"MashawiSpeakers", "Shared/Speakers"},
    {"HummusTV", "Shared/TV"},
    {"MashawiTV", "Shared/TV"},
    {"HummusTables", "Shared/Tables"},
    {"MashawiTables", "Shared/Tables"},
    {"MangalMLevel", "MashawiSprites/MangalM"},
    {"MangalVLevel", "MashawiSprites/MangalV"},
    {"PlateLevel", "MashawiSprites/PlatePortions"},
    {"PlatePriceLevel", "MashawiSprites/PlatePrice"},
    {"ColaPriceLevel", "MashawiSprites/ColaPrice"},
    {"KababPriceLevel", "MashawiSprites/KababPrice"},
    {"OnionsPriceLevel", "MashawiSprites/OnionPrice"},
    {"KoftahPriceLevel", "MashawiSprites/KoftahPrice"},
    {"PeppersPriceLevel", "MashawiSprites/PepperPrice"},
    {"SheeshPriceLevel", "MashawiSprites/SheeshPrice"},
    {"TomatoPriceLevel", "MashawiSprites/TomatoPrice"},
}};

// Both restaurants' dining-room upgrades share their words.
constexpr std::array<UpgradeCaption, 41> kCaptions{{
    {"RegSlots", "أماكن الخبز", "Bread places"},
    {"RegPrice", "سعر الخبز", "Bread price"},
    {"FalafelPlace", "مقلاة الفلافل", "Falafel fryer"},
    {"FalafelPrice", "سعر الفلافل", "Falafel price"},
    {"TeaCups", "موقد الشاي", "Tea stove"},
    {"TeaPrice", "سعر الشاي", "Tea price"},
    {"HummusPrice", "سعر الحمص", "Hummus price"},
    {"HamamSlots", "أماكن خبز الحمام", "Hamam bread places"},
    {"HamamPrice", "سعر خبز الحمام", "Hamam bread price"},
    {"FoolPrice", "سعر الفول", "Fool price"},
    {"SaladRegPrice", "سعر السلطة", "Salad price"},
    {"SaladTahPrice", "سعر سلطة الطحينة", "Tahini salad price"},
    {"HotSauce", "سعر الشطة", "Hot sauce price"},
    {"ContPortions", "أماكن العلب", "Container places"},
    {"ContPrice", "سعر العلبة", "Container price"},
    {"ChickPeaPrice", "سعر الحمص الحب", "Chickpea price"},
    {"MintPrice", "سعر النعناع", "Mint price"},
    {"SourPrice", "سعر الحامض", "Sour price"},
    {"HummusLights", "الإضاءة", "Lights"},
    {"MashawiLights", "الإضاءة", "Lights"},
    {"HummusPlants", "النباتات", "Plants"},
    {"MashawiPlants", "النباتات", "Plants"},
    {"HummusChairs", "الكراسي", "Chairs"},
    {"MashawiChairs", "الكراسي", "Chairs"},
    {"HummusSpeakers", "السماعات", "Speakers"},
    {"MashawiSpeakers", "السماعات", "Speakers"},
    {"HummusTV", "التلفاز", "TV"},
    {"MashawiTV", "التلفاز", "TV"},
    {"HummusTables", "الطاولات", "Tables"},
    {"MashawiTables", "الطاولات", "Tables"},
    {"MangalMLevel", "شواية اللحم", "Meat grill"},
    {"MangalVLevel", "شواية الخضار", "Vegetable grill"},
    {"PlateLevel", "أماكن الأطباق", "Plate places"},
    {"PlatePriceLevel", "سعر الطبق", "Plate price"},
    {"ColaPriceLevel", "سعر الكولا", "Cola price"},
    {"KababPriceLevel", "سعر الكباب", "Kebab price"},
    {"OnionsPriceLevel", "سعر البصل", "Onion price"},
    {"KoftahPriceLevel", "سعر الكفتة", "Kofta price"},
    {"SheeshPriceLevel", "سعر الشيش", "Shish price"},
    {"PeppersPriceLevel", "سعر الفلفل", "Pepper price"},
    {"TomatoPriceLevel", "سعر الطماطم", "Tomato price"},
}};

// The level-0 picture; its last digit, 1, becomes 2, 3 and 4 for levels 1 to 3.
constexpr std::array<Row, 21> kSidePictures{{
    {"RegPrice", "HummusSprites/PitaBreadPrice1"},
    {"FalafelPrice", "HummusSprites/FalafelPrice1"},
    {"FalafelPlace", "HummusSprites/FalafelPortions1"},
    {"TeaCups", "HummusSprites/TeaStove1"},
    {"TeaPrice", "HummusSprites/TeaPrice1"},
    {"HamamPrice", "HummusSprites/HamamBreadPrice1"},
    {"HummusPrice", "HummusSprites/HummusPrice1"},
    {"FoolPrice", "HummusSprites/FoolPrice1"},
    {"SaladRegPrice", "HummusSprites/RegSaladPrice1"},
    {"SaladTahPrice", "HummusSprites/TahSaladPrice1"},
    {"HotSauce", "HummusSprites/HotSauce1"},
    {"ContPrice", "HummusSprites/ContPrice1"},
    {"ChickPeaPrice", "HummusSprites/ChickPeaPrice1"},
    {"MintPrice", "HummusSprites/MintPrice1"},
    {"SourPrice", "HummusSprites/SourPrice1"},
    {"HummusLights", "Shared/Lights1"},
    {"HummusPlants", "Shared/Plants1"},
    {"HummusChairs", "Shared/Chair1"},
    {"HummusSpeakers", "Shared/Speakers1"},
    {"HummusTV", "Shared/TV1"},
    {"HummusTables", "Shared/Table1"},
}};

// The grill's; its restaurant upgrades show the hummus ones' pictures.
constexpr std::array<Row, 17> kGrillSidePictures{{
    {"MangalMLevel", "MashawiSprites/MangalM1"},
    {"MangalVLevel", "MashawiSprites/MangalV1"},
    {"PlateLevel", "MashawiSprites/Plates1"},
    {"PlatePriceLevel", "MashawiSprites/PlatePrice1"},
    {"ColaPriceLevel", "MashawiSprites/Cola1"},
    {"KababPriceLevel", "MashawiSprites/Kabab1"},
    {"OnionsPriceLevel", "MashawiSprites/Onions1"},
    {"KoftahPriceLevel", "MashawiSprites/Koftah1"},
    {"SheeshPriceLevel", "MashawiSprites/Sheesh1"},
    {"PeppersPriceLevel", "MashawiSprites/Peppers1"},
    {"TomatoPriceLevel", "MashawiSprites/Tomatoes1"},
    {"MashawiLights", "Shared/Lights1"},
    {"MashawiPlants", "Shared/Plants1"},
    {"MashawiChairs", "Shared/Chair1"},
    {"MashawiSpeakers", "Shared/Speakers1"},
    {"MashawiTV", "Shared/TV1"},
    {"MashawiTables", "Shared/Table1"},
}};

// These four are returned by address from upgradeEffectLine(), so they need static storage. Arabic
// comes first, as in UpgradeWords; both members have the same type, so swapped words would still
// compile.
constexpr UpgradeWords kPriceLine{"السعر", "Price"};
constexpr UpgradeWords kTipsLine{"بقشيش أكثر", "More tips"};
constexpr UpgradeWords kPatienceLine{"صبر أطول للزبائن", "Customers wait longer"};
constexpr UpgradeWords kLevelTimeLine{"وقت أطول لكل مرحلة", "More time in every level"};

// The upgrades whose level only the kitchen reads (the container places keep theirs as a price).
struct KitchenLine {
    std::string_view upgrade;
    UpgradeWords line;
};
// Rows here win over the wording drawn from an upgrade's rule. An upgrade whose steps are
// LevelOnly gets a line only from here; left out, it has none.
constexpr std::array<KitchenLine, 8> kKitchenLines{{
    {"FalafelPlace", {"وقت القلي", "Frying time"}},
    {"TeaCups", {"وقت التحضير", "Brewing time"}},
    {"RegSlots", {"أماكن التحضير", "Preparation places"}},
    {"HamamSlots", {"أماكن التحضير", "Preparation places"}},
    {"ContPortions", {"أماكن التحضير", "Preparation places"}},
    {"MangalMLevel", {"أماكن أكثر وشوي أسرع", "More places, faster grilling"}},
    {"MangalVLevel", {"أماكن أكثر وشوي أسرع", "More places, faster grilling"}},
    {"PlateLevel", {"الأماكن", "Places"}},
}};

// Levels 0 to 3 give four pictures; purchaseRefusal() stops purchases above level 2, so the last
// one reaches 3. The range also bounds the digit arithmetic and the array index below.
bool isUpgradeLevel(int level) { return level >= 0 && level <= 3; }

// The row's level-0 picture with its last digit raised to `level`, in `language`.
template <size_t N>
std::optional<std::string> levelPicture(const std::array<Row, N>& table, std::string_view upgrade,
                                        int level, std::string_view language) {
    const Row* row = findRow(table, upgrade);
    if (!row || !isUpgradeLevel(level)) return std::nullopt;
    std::string path(row->path);
    // The last character is replaced whatever it was, so each path must be non-empty and end in
    // its digit. "HummusSprites/TeaPrice1" at level 2 gets '1' + 2 = '3' and becomes
    // "HummusSprites/TeaPrice3"; level 0 leaves the 1. This comes before localizing, while the
    // digit is known to be last.
    path.back() = static_cast<char>('1' + level);
    return text::localized(path, language);
}

// The three place upgrades show their own pictures, levels 0 to 3.
struct OwnRow {
    std::string_view upgrade;
    // Indexed by level. Levels 0 and 1 share a path in these rows, so the first purchase leaves
    // the picture as it was.
    std::array<std::string_view, 4> paths;
};
// These names have no row in kSidePictures: their paths do not end in level + 1, as
// "PitaBread1to2" shows, so levelPicture() can't derive them.
constexpr std::array<OwnRow, 3> kOwnRows{{
    {"RegSlots",
     {"HummusSprites/PitaBread1to2", "HummusSprites/PitaBread1to2", "HummusSprites/PitaBread2to3",
      "HummusSprites/PitaBread3"}},
    {"HamamSlots",
     {"HummusSprites/HamamBread1to2", "HummusSprites/HamamBread1to2",
      "HummusSprites/HamamBread2to3", "HummusSprites/HamamBread3"}},
    {"ContPortions",
     {"HummusSprites/ContPortion1", "HummusSprites/ContPortion1", "HummusSprites/ContPortion2",
      "HummusSprites/ContPortion3"}},
}};

}  // namespace

// One table covers both restaurants, including the three upgrades without an icon. The result
// points to a constant entry, which the caller must not free.
const UpgradeCaption* upgradeCaption(std::string_view upgrade) {
    auto it = std::find_if(kCaptions.begin(), kCaptions.end(),
                           [upgrade](const UpgradeCaption& c) { return c.upgrade == upgrade; });
    return it == kCaptions.end() ? nullptr : &*it;
}

// Looks for a kitchen line first, then takes the wording from the effect of the rule's first
// filled step. Null also comes back, when there is no kitchen line, for a rule with no filled step
// or whose first one is LevelOnly.
const UpgradeWords* upgradeEffectLine(const RestaurantUpgrades& book, std::string_view upgrade) {
    const UpgradeRule* rule = book.find(upgrade);
    // Tested before the kitchen table, so a kitchen name such as "TeaCups" gets no line from a
    // book that does not hold it.
    if (!rule) return nullptr;
    // The kitchen's own first: the container places keep their count as a price.
    auto own = std::find_if(kKitchenLines.begin(), kKitchenLines.end(),
                            [upgrade](const KitchenLine& k) { return k.upgrade == upgrade; });
    if (own != kKitchenLines.end()) return &own->line;
    for (const auto& step : rule->steps) {
        // Skipping empty entries lets a later step name the effect when the first level has no
        // step for sale.
        if (!step) continue;
        // Each case returns, so one step speaks for the whole upgrade; a rule mixing effects would
        // show only its first.
        switch (step->effect) {
            case Effect::Price: return &kPriceLine;
            case Effect::Tips: return &kTipsLine;
            case Effect::Patience: return &kPatienceLine;
            case Effect::LevelTime: return &kLevelTimeLine;
            case Effect::LevelOnly: return nullptr;
        }
    }
    return nullptr;
}

// The path goes out as stored, with no digit change or localizing. "ChickPeaPrice" gives nullopt.
std::optional<std::string> upgradeIcon(std::string_view upgrade) {
    const Row* row = findRow(kIcons, upgrade);
    if (!row) return std::nullopt;
    return std::string(row->path);
}

std::optional<std::string> sidePanelPicture(std::string_view upgrade, int level,
                                            std::string_view language) {
    // Must come before the lookup: `level` indexes a four-entry array, and a negative one cast to
    // size_t would be huge.
    if (!isUpgradeLevel(level)) return std::nullopt;
    auto own = std::find_if(kOwnRows.begin(), kOwnRows.end(),
                            [upgrade](const OwnRow& r) { return r.upgrade == upgrade; });
    if (own != kOwnRows.end()) return text::localized(own->paths[static_cast<size_t>(level)], language);
    return levelPicture(kSidePictures, upgrade, level, language);
}

// kOwnRows is not consulted here, so a hummus name such as "RegSlots" gives nullopt. "MashawiTV"
// at level 1 makes "Shared/TV2" before localizing, the same path that "HummusTV" gets from
// sidePanelPicture().
std::optional<std::string> grillSidePanelPicture(std::string_view upgrade, int level,
                                                 std::string_view language) {
    return levelPicture(kGrillSidePictures, upgrade, level, language);
}

}  // namespace upgrades
