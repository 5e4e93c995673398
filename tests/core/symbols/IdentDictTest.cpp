/*
 * Lookups in the identifier dictionary fold letter case, UTF-8 umlauts included, while another
 * vowel stays another name. A second Add of a name returns false and keeps the first record, and
 * after Clear the name can be added again.
 */
#include "core/symbols/IdentDict.h"

#include <gtest/gtest.h>

namespace zarvo {
namespace {

TEST(IdentDict, NamesIgnoreLetterCaseAndDuplicatesKeepTheFirst) {
  tSymbDef first, second, umlaut;
  TIdentDict dict;
  EXPECT_TRUE(dict.Add("Counter", &first));
  EXPECT_FALSE(dict.Add("COUNTER", &second));
  EXPECT_TRUE(dict.Add("Z\xC3\xA4hler", &umlaut));  // Zähler
  EXPECT_EQ(dict.Count(), 2u);
  EXPECT_EQ(dict.Find("counter"), &first);
  EXPECT_EQ(dict.Find("Z\xC3\x84HLER"), &umlaut);  // ZÄHLER
  EXPECT_EQ(dict.Find("Z\xC3\xB6hler"), nullptr);  // Zöhler: another name
  EXPECT_EQ(dict.Find("Count"), nullptr);
  EXPECT_EQ(dict.Find(""), nullptr);
  dict.Clear();
  EXPECT_EQ(dict.Find("Counter"), nullptr);
  EXPECT_TRUE(dict.Add("counter", &second));
}

}  // namespace
}  // namespace zarvo
