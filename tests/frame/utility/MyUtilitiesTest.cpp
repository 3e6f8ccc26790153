/*
 * Checks the general helpers for object lookup, file digests, macro expansion, text cleaning and
 * number lists, and the life of an on-demand singleton. The cases lean on edge input, such as a
 * missing file, a macro cycle or a number one past its range.
 */
#include "frame/utility/MyUtilities.h"

#include "frame/utility/SingletonMono.h"
#include "platform/storage/Files.h"
#include "tests/support/Frames.h"

#include <gmock/gmock.h>

namespace zarnok {
namespace {

using namespace MyUtilities;
using testing::ElementsAre;
using testing::Optional;

TEST(MyUtilities, FindsObjectsDepthFirst)
{
    Object& root = World::CreateRoot("Name");
    Object& first = root.AddChild("First");
    const Object& grandchild = first.AddChild("Name");
    Object& second = root.AddChild("Name");
    first.SetActive(false);

    EXPECT_EQ(FindRootObject("Name"), &root);
    // The grandchild wins over the later direct child, and its inactive parent doesn't hide it.
    // The root bears the name too but isn't returned.
    EXPECT_EQ(FindObject(&root, "Name"), &grandchild);
    EXPECT_EQ(FindChildObject(&root, "Name"), &second);
    EXPECT_THAT(FindActiveChildObjects(&root), ElementsAre(&second));
    EXPECT_EQ(FindObject(nullptr, "Name"), nullptr);
}

TEST(MyUtilities, DigestsFiles)
{
    const files::Path file = files::DataFolder() / "empty";
    // A file that doesn't exist gives no digest, while an empty one gives the digest of zero
    // bytes.
    EXPECT_EQ(HashMD5Hex(file), std::nullopt);

    ASSERT_TRUE(files::Replace(file, ""));
    EXPECT_EQ(HashMD5Hex(file), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(HashSHA1(file), "DA-39-A3-EE-5E-6B-4B-0D-32-55-BF-EF-95-60-18-90-AF-D8-07-09");
}

TEST(MyUtilities, ExpandsMacrosAndEndsOnACycle)
{
    const Macros macros{{"name", "Ada"}, {"greeting", "Hi {name}"}, {"a", "1{b}"}, {"b", "2{a}"}};

    EXPECT_EQ(ReplaceTextMacros("{greeting}, {name} {x} {open", macros), "Hi Ada, Ada [x_missing] {open");
    EXPECT_EQ(ReplaceTextMacros("<name>{name}", macros, '<', '>'), "Ada{name}");
    // {a} becomes 1{b}, then 12{a}. There a is already being expanded, so it stays as text.
    EXPECT_EQ(ReplaceTextMacros("{a}", macros), "12{a}");
}

TEST(MyUtilities, CleansTexts)
{
    EXPECT_EQ(RemoveQuotationMarks("\"a\""), "a");
    // A lone mark would be both the opening and the closing one, so it is kept.
    EXPECT_EQ(RemoveQuotationMarks("\""), "\"");
    EXPECT_EQ(NormalizeWhitespaces("a  \t b\tc"), "a b\tc");
}

TEST(MyUtilities, ConvertsListsOfNumbers)
{
    EXPECT_THAT(ConvertStringToArraySByte("-128;127", ';'), Optional(ElementsAre(-128, 127)));
    EXPECT_FALSE(ConvertStringToArrayByte("256", ';'));
    // One empty item refuses the whole list.
    EXPECT_FALSE(ConvertStringToArrayInt("1;;2", ';'));
    // Parts beyond the second are ignored, even one that is no number, but a missing part is
    // refused.
    EXPECT_THAT(ConvertStringToArrayVector2("1,2|3,4.5,x", '|', ','), Optional(ElementsAre(Vec2{1, 2}, Vec2{3, 4.5f})));
    EXPECT_FALSE(ConvertStringToVector3("1,2", ','));
    EXPECT_EQ(ConvertArrayFloatToString(std::vector{0.1f, 2.0f}, '/'), "0.1/2");
}

struct Lazy final : SingletonMono<Lazy> {
    static constexpr auto kName = "Lazy";
};

TEST(SingletonMono, IsCreatedOnceAndNeverAfterItsEnd)
{
    Lazy* lazy = Lazy::Instance();
    EXPECT_EQ(lazy->object().name, "[Singleton] Lazy");
    EXPECT_EQ(Lazy::Instance(), lazy);

    lazy->object().Destroy();
    // The frame lets the destruction finish. From then on the caller gets null and no second
    // object is made.
    RunFrames(1);
    EXPECT_EQ(Lazy::Instance(), nullptr);
}

} // namespace
} // namespace zarnok
