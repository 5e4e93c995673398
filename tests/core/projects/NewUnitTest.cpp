/*
 * Checks the steps of making a new unit. NewUnitName splits a typed field into a unit name and a
 * .pas file in the project folder, and UnitNameRefusal judges that name. ReadTemplateLines and
 * UnitText build the unit's text from a template. CopyTemplate reports whether the template or the
 * target was at fault.
 */
#include "core/projects/NewUnit.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "support/Privileges.h"
#include "support/TempFolder.h"

namespace zarvo {
namespace {

TEST(NewUnit, TheFieldGivesTheUnitNameAndItsPasFile) {
  struct Case {
    std::string field, unitName, file, refusal;  // refusal: empty when the name is good
  };
  const Case cases[] = {
      {"Foo", "Foo", "/p/Foo.pas", ""},
      {"Foo.inc", "Foo", "/p/Foo.pas", ""},
      {"_lcd2", "_lcd2", "/p/_lcd2.pas", ""},
      {"my unit", "my unit", "/p/my unit.pas", "No spaces allowed!"},
      {"sub\\Foo", "sub\\Foo", "/p/Foo.pas", "is no unit name"},
      {"sub/Foo.pas", "sub/Foo", "/p/Foo.pas", "is no unit name"},
      {"1a-b", "1a-b", "/p/1a-b.pas", "is no unit name"},
      {"a-b", "a-b", "/p/a-b.pas", "is no unit name"},
      {"Grüße", "Grüße", "/p/Grüße.pas", "is no unit name"},
      {".pas", "", "/p/.pas", "is no unit name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    // The extension is dropped and ".pas" added. A folder part stays in the unit name, which is
    // then refused, while the file keeps only the last part: "sub/Foo.pas" gives unit "sub/Foo"
    // and file "/p/Foo.pas".
    const TNewUnitName name = NewUnitName(c.field, "/p");
    EXPECT_EQ(name.unitName, c.unitName);
    EXPECT_EQ(name.fileName, c.file);
    // Spaces get their own message. A leading digit, a hyphen, a non-ASCII letter, a separator or
    // an empty name is "no unit name", while a leading underscore and digits after the first
    // character pass.
    const auto refusal = UnitNameRefusal(name.unitName);
    if (c.refusal.empty())
      EXPECT_FALSE(refusal) << *refusal;
    else
      EXPECT_NE(refusal.value_or("").find(c.refusal), std::string::npos) << refusal.value_or("accepted");
  }
}

TEST(NewUnit, TheTextFramesTheTemplateWithHeadingAndEnd) {
  testing::TempFolder folder;
  folder.Write("Template.tmpl", "{ comment }\r\ninterface\r\n\r\nimplementation\r\n");
  // Lines split at CRLF, and the final line break adds no empty line; a missing template gives no
  // value.
  const auto lines = ReadTemplateLines(folder.File("Template.tmpl"));
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, (std::vector<std::string>{"{ comment }", "interface", "", "implementation"}));
  // The template lines sit between "Unit Foo;" and "end Foo.", joined with "\n" and followed by a
  // blank line.
  EXPECT_EQ(UnitText("Foo", *lines), "Unit Foo;\n{ comment }\ninterface\n\nimplementation\nend Foo.\n\n");
  EXPECT_EQ(UnitText("Foo", {}), "Unit Foo;\nend Foo.\n\n");
  EXPECT_FALSE(ReadTemplateLines(folder.File("missing.tmpl")));
}

TEST(NewUnit, ACopiedTemplateSaysWhichSideFailed) {
  testing::TempFolder folder;
  folder.Write("Template.tmpl", "program x;\n");
  folder.Write("exists.pas", "keep");
  EXPECT_EQ(CopyTemplate(folder.File("Template.tmpl"), folder.File("main.pas")), TTemplateCopy::Copied);
  EXPECT_EQ(folder.Read("main.pas"), "program x;\n");
  EXPECT_EQ(CopyTemplate(folder.File("gone.tmpl"), folder.File("m2.pas")), TTemplateCopy::TemplateMissing);
  EXPECT_EQ(CopyTemplate("", folder.File("m2.pas")), TTemplateCopy::TemplateMissing);
  // An existing target is never overwritten and keeps its text.
  EXPECT_EQ(CopyTemplate(folder.File("Template.tmpl"), folder.File("exists.pas")), TTemplateCopy::TargetNotWritten);
  EXPECT_EQ(folder.Read("exists.pas"), "keep");
  EXPECT_EQ(CopyTemplate(folder.File("Template.tmpl"), folder.File("nofolder/m.pas")), TTemplateCopy::TargetNotWritten);

  // A privileged process could still write into a 0555 folder, so the last copy runs under
  // TUnprivileged, whose Ok must hold first.
  ASSERT_EQ(::mkdir(folder.File("ro").c_str(), 0555), 0);
  testing::TUnprivileged user({folder.File("ro")});
  ASSERT_TRUE(user.Ok());
  EXPECT_EQ(CopyTemplate(folder.File("Template.tmpl"), folder.File("ro/main.pas")), TTemplateCopy::TargetNotWritten);
}

}  // namespace
}  // namespace zarvo
