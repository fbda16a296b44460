// What every preference store promises the game, checked on each implementation.
#include "temporary_directory.h"

#include "engine/memory_preference_store.h"
#include "engine/sqlite_preference_store.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Left undefined, so a store type added to the list without its own maker fails to compile.
template <typename Store> struct StoreMaker;

template <> struct StoreMaker<engine::MemoryPreferenceStore> {
    std::unique_ptr<engine::PreferenceStore> Make() const
    {
        return std::make_unique<engine::MemoryPreferenceStore>();
    }
};

// The directory is a member so that the folder of the database file lasts as long as the maker,
// not just for the Make call.
template <> struct StoreMaker<engine::SqlitePreferenceStore> {
    TemporaryDirectory directory;
    std::unique_ptr<engine::PreferenceStore> Make() const
    {
        return std::make_unique<engine::SqlitePreferenceStore>(
            directory.File("preferences.sqlite3"));
    }
};

template <typename Store> class PreferenceStoreTest : public testing::Test {
protected:
    // Must stay above store: members are initialised in order, so Make needs a finished maker, and
    // they are destroyed in reverse, so the store goes before its folder.
    StoreMaker<Store> maker;
    std::unique_ptr<engine::PreferenceStore> store = maker.Make();
};

using StoreTypes = testing::Types<engine::MemoryPreferenceStore, engine::SqlitePreferenceStore>;
TYPED_TEST_SUITE(PreferenceStoreTest, StoreTypes);

TYPED_TEST(PreferenceStoreTest, AbsentKeysReadAsZeroAndEmpty)
{
    EXPECT_FALSE(this->store->HasKey("missing"));
    EXPECT_EQ(this->store->GetInt("missing"), 0);
    EXPECT_EQ(this->store->GetFloat("missing"), 0.0f);
    EXPECT_EQ(this->store->GetString("missing"), "");
}

TYPED_TEST(PreferenceStoreTest, EachKindReadsBackWhatWasSet)
{
    // The lowest int, written as a difference because 2147483648 does not fit in an int.
    this->store->SetInt("count", -2147483647 - 1);
    this->store->SetFloat("ratio", 0.1f);
    // Quotes, a semicolon and non-ASCII letters have to come back unchanged, as data and not as
    // part of a statement.
    this->store->SetString("name", "Ñandú \"quoted\" '); DROP TABLE prefs; --");

    EXPECT_TRUE(this->store->HasKey("count"));
    EXPECT_EQ(this->store->GetInt("count"), -2147483647 - 1);
    EXPECT_EQ(this->store->GetFloat("ratio"), 0.1f);
    EXPECT_EQ(this->store->GetString("name"), "Ñandú \"quoted\" '); DROP TABLE prefs; --");
}

TYPED_TEST(PreferenceStoreTest, AKeyOfAnotherKindReadsAsAbsentForThatKind)
{
    // The text would parse as 12, yet GetInt gives 0: the stored kind decides and nothing is
    // converted.
    this->store->SetString("value", "12");
    EXPECT_TRUE(this->store->HasKey("value"));
    EXPECT_EQ(this->store->GetInt("value"), 0);
    EXPECT_EQ(this->store->GetFloat("value"), 0.0f);

    // Setting the same key as another kind replaces the value, so the string "12" no longer reads
    // back.
    this->store->SetInt("value", 12);
    EXPECT_EQ(this->store->GetInt("value"), 12);
    EXPECT_EQ(this->store->GetString("value"), "");
    EXPECT_EQ(this->store->GetFloat("value"), 0.0f);
}

} // namespace
