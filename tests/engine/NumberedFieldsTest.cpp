// A numbered set of fields is listed under the names a hand-written list would give, in order,
// each name reaching its own field.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Fields.h"

namespace {

class Names final : public engine::FieldVisitorBase {
public:
    std::vector<std::pair<std::string, int*>> seen;
    void field(std::string_view name, int& v) override { seen.emplace_back(std::string(name), &v); }
};

TEST(NumberedFields, EachNumberedNameReachesItsOwnField) {
    int a = 0, b = 0, c = 0, d = 0;
    struct Case {
        const char* before;
        const char* after;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"SpoonMover", "", {"SpoonMover1", "SpoonMover2", "SpoonMover3", "SpoonMover4"}},
        {"Place", "Pos", {"Place1Pos", "Place2Pos", "Place3Pos", "Place4Pos"}},
    };
    for (const Case& k : cases) {
        Names v;
        engine::numberedFields(v, k.before, k.after, a, b, c, d);
        ASSERT_EQ(v.seen.size(), 4u);
        const int* fields[] = {&a, &b, &c, &d};
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(v.seen[i].first, k.names[i]);
            EXPECT_EQ(v.seen[i].second, fields[i]);
        }
    }
}

}  // namespace
