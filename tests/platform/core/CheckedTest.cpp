/*
 * Looks up raw and shared pointers by index, in and out of range.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/Checked.h"

TEST(Checked, AnIdOutsideTheArrayGivesNull) {
    int a = 1, b = 2;
    const std::vector<int*> raw{&a, &b};
    const std::vector<std::shared_ptr<int>> shared{std::make_shared<int>(7)};
    // With two elements, 2 is the first index past the end.
    for (int id : {-1, 2, 99}) EXPECT_EQ(platform::At(raw, id), nullptr) << id;
    EXPECT_EQ(platform::At(raw, 1), &b);
    EXPECT_EQ(*platform::At(shared, 0), 7);
    EXPECT_EQ(platform::At(shared, 1), nullptr);
}
