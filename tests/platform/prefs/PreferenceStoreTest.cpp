// Behaviour both preference stores share, run against each of them.
#include "platform/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <functional>
#include <memory>

#include "platform/TempDir.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"

namespace tn {
namespace {

using Type = PreferenceStore::Type;

// One store implementation to run the whole suite against.
struct StoreKind {
  const char* name;
  // Opens the store in dir; called again to reopen the same store.
  std::function<std::unique_ptr<PreferenceStore>(const std::string& dir)> open;
  // False makes Reopen do nothing, since a new store of that kind would start without the values
  // just set.
  bool persists;
};

class PreferenceStoreTest : public ::testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override { store_ = GetParam().open(dir_.path()); }
  // What a later run sees: the same store opened again for a persistent kind.
  void Reopen() {
    if (!GetParam().persists) return;
    // Closes the old store before the new one opens; assigning directly would have both open on
    // the same directory for a moment.
    store_.reset();
    store_ = GetParam().open(dir_.path());
  }

  // Declared before the store so that it is destroyed after it: the directory outlives whatever
  // the store holds open in it.
  test::TempDir dir_;
  std::unique_ptr<PreferenceStore> store_;
};

// Key and value texts that must be stored as data, never read as anything else.
const std::string kSqlText = "x'); DROP TABLE prefs; --";
// The explicit length keeps all three characters; built from the literal alone, the string would
// stop at the nul and be just "a".
const std::string kWithNul = std::string("a\0b", 3);

TEST_P(PreferenceStoreTest, ValuesRoundTripExactlyWithTheirType) {
  const std::vector<std::pair<std::string, int>> ints = {
      {"zero", 0}, {"neg", -1}, {"max", INT_MAX}, {"min", INT_MIN}, {kSqlText, 42}, {"", 7}};
  // Values that a short decimal text or a careless conversion would change. 16777217 has no float
  // of its own, so the literal is already 16777216 when it is stored.
  const std::vector<std::pair<std::string, float>> floats = {
      {"f.tenth", 0.1f},        {"f.pi", 3.14159274f},  {"f.negzero", -0.0f},
      {"f.denorm", 1e-45f},     {"f.max", FLT_MAX},     {"f.lowest", -FLT_MAX},
      {"f.inf", INFINITY},      {"f.third", 1.0f / 3},  {"f.big", 16777217.0f}};
  const std::vector<std::pair<std::string, std::string>> strings = {
      {"s.empty", ""},       {"s.sql", kSqlText},           {"s.nul", kWithNul},
      {"s.utf8", "caf\xc3\xa9 \xe2\x98\x85"}, {"s.json", "[\"1_3\",\"2_2\"]"},
      {"s.long", std::string(100000, 'z')},   {kWithNul, "key with a nul"}};
  for (const auto& [k, v] : ints) store_->SetInt(k, v);
  for (const auto& [k, v] : floats) store_->SetFloat(k, v);
  for (const auto& [k, v] : strings) store_->SetString(k, v);
  // Kept out of the table because NaN compares unequal to itself, so the equality check below
  // would fail even on a correct result.
  store_->SetFloat("f.nan", NAN);
  store_->Save();
  Reopen();

  // The default 99 is not among the stored numbers, so a lost key cannot pass as a match.
  for (const auto& [k, v] : ints) EXPECT_EQ(store_->GetInt(k, 99), v) << k;
  for (const auto& [k, v] : floats) {
    float got = store_->GetFloat(k, 99);
    EXPECT_EQ(got, v) << k;
    // -0.0f == 0.0f holds, so only the sign bit shows whether the negative zero survived.
    EXPECT_EQ(std::signbit(got), std::signbit(v)) << k;
  }
  for (const auto& [k, v] : strings) EXPECT_EQ(store_->GetString(k, "def"), v) << k;
  EXPECT_TRUE(std::isnan(store_->GetFloat("f.nan", 1)));
  // The statement text was not touched by the key: the table is still there.
  EXPECT_TRUE(store_->HasKey("zero"));
  // The keys are all distinct, so nothing overwrites anything: 6 ints, 9 floats, 7 strings and the
  // NaN make 23 entries.
  EXPECT_EQ(store_->List().size(), ints.size() + floats.size() + strings.size() + 1);
}

TEST_P(PreferenceStoreTest, AbsentKeyAndOtherTypeGiveTheDefault) {
  EXPECT_EQ(store_->GetInt("absent", 5), 5);
  EXPECT_EQ(store_->GetFloat("absent", 2.5f), 2.5f);
  EXPECT_EQ(store_->GetString("absent", "d"), "d");
  EXPECT_FALSE(store_->HasKey("absent"));

  store_->SetString("s", "12");
  store_->SetInt("i", 3);
  store_->SetFloat("f", 1.5f);
  Reopen();
  testing::internal::CaptureStderr();
  // The text "12" is not parsed into a number. The second read passes another default and must get
  // that one back, not the first.
  EXPECT_EQ(store_->GetInt("s", 5), 5);
  EXPECT_EQ(store_->GetInt("s", 6), 6);
  EXPECT_EQ(store_->GetFloat("s", 2.5f), 2.5f);
  EXPECT_EQ(store_->GetString("i", "d"), "d");
  // Even an int read as a float is a mismatch: the result is 2.5, not 3.
  EXPECT_EQ(store_->GetFloat("i", 2.5f), 2.5f);
  EXPECT_EQ(store_->GetInt("f", 5), 5);
  std::string err = testing::internal::GetCapturedStderr();
  // Reported once per key, however often it is read.
  for (const char* key : {"\"s\"", "\"i\"", "\"f\""}) {
    // The quotes are part of the search, so a lone letter elsewhere in the message does not count.
    // "s" was misread three times above and "i" twice, yet each may appear only once.
    size_t first = err.find(key);
    ASSERT_NE(first, std::string::npos) << key << " in: " << err;
    EXPECT_EQ(err.find(key, first + 1), std::string::npos) << key << " twice in: " << err;
  }
  // The rows themselves are untouched by a mistyped read.
  EXPECT_EQ(store_->GetString("s"), "12");
  EXPECT_EQ(store_->GetInt("i"), 3);
}

TEST_P(PreferenceStoreTest, OverwriteDeleteAndList) {
  store_->SetInt("b", 1);
  // A key holds one value of one type: the text replaces the int, so GetInt below falls back to
  // its default.
  store_->SetString("b", "now text");
  store_->SetFloat("a", 0.25f);
  store_->SetInt("c", -4);
  store_->SetInt("gone", 1);
  store_->DeleteKey("gone");
  // Deleting a key that was never set must do no harm.
  store_->DeleteKey("never there");
  Reopen();

  EXPECT_EQ(store_->GetInt("b", -1), -1);
  EXPECT_EQ(store_->GetString("b"), "now text");
  EXPECT_FALSE(store_->HasKey("gone"));
  std::vector<PreferenceStore::Entry> list = store_->List();
  ASSERT_EQ(list.size(), 3u);
  // The listing is ordered by key, not by time of writing: b was set first, yet a leads. Values
  // come back as text whatever their type.
  EXPECT_EQ(list[0].key, "a");
  EXPECT_EQ(list[0].type, Type::Float);
  EXPECT_EQ(list[0].value, "0.25");
  EXPECT_EQ(list[1].key, "b");
  EXPECT_EQ(list[1].type, Type::String);
  EXPECT_EQ(list[1].value, "now text");
  EXPECT_EQ(list[2].key, "c");
  EXPECT_EQ(list[2].type, Type::Int);
  EXPECT_EQ(list[2].value, "-4");

  store_->DeleteAll();
  // Reopening shows that the deletion itself was stored, not just applied to the open store.
  Reopen();
  EXPECT_TRUE(store_->List().empty());
  EXPECT_FALSE(store_->HasKey("a"));
  // An emptied store must still accept writes.
  store_->SetInt("after", 2);
  EXPECT_EQ(store_->GetInt("after"), 2);
}

// Each test above runs once per kind. The last argument names the runs after the kind instead of a
// number, as in OverwriteDeleteAndList/Sqlite, so names must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Stores, PreferenceStoreTest,
    ::testing::Values(
        StoreKind{"Memory",
                  [](const std::string&) -> std::unique_ptr<PreferenceStore> {
                    return std::make_unique<MemoryPreferenceStore>();
                  },
                  false},
        StoreKind{"Sqlite", [](const std::string& dir) { return SqlitePreferenceStore::Open(dir); },
                  true}),
    [](const ::testing::TestParamInfo<StoreKind>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tn
