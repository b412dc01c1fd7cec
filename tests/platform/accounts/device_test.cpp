/*
 * Checks how the device's secret is read, mended, replaced and kept when its files are damaged or
 * cannot be opened. The tests write the secret and its copy into a folder, point the application
 * there, ask for the identity and then compare it, the notices given and the files left behind.
 * Cases that depend on file permissions ask from an unprivileged process, as root would pass over
 * the permissions.
 */
#include "platform/accounts/device.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/base/application.h"
#include "platform/base/files.h"
#include "platform/storage/notices.h"
#include "support/runtime_fixture.h"
#include "support/unprivileged.h"

namespace {

using Kind = StoreNotices::Kind;

class DeviceSecret : public RuntimeTest {
protected:
    /// A data folder of its own for each case, since the secret is held for the run once it was read.
    std::string Folder(const std::string& name) {
        std::string folder = dataFolder.path + "/" + name;
        std::filesystem::create_directories(folder);
        // Selects the folder for whatever asks next, so a test that makes two folders has to set
        // it again itself.
        Application::dataFolder = folder;
        return folder;
    }

    static std::vector<Kind> Told() {
        std::vector<Kind> kinds;
        for (const StoreNotices::Notice& notice : StoreNotices::Take()) kinds.push_back(notice.kind);
        return kinds;
    }

    // 64 characters. An identity made anew must have the same length.
    const std::string secret = std::string(32, 'a') + std::string(32, '7');
};

TEST_F(DeviceSecret, ReadsWhateverBlanksSurroundItAndKeepsADamagedOneAside) {
    std::string flipped = secret;
    flipped[5] = static_cast<char>(flipped[5] ^ 0x01);
    // Blanks here include a byte order mark, zero bytes, form feeds and vertical tabs; the texts
    // with a zero byte need their length given, or they would end at it. Without a copy, a text
    // cut short or with a wrong last character leads to a new identity.
    const struct {
        std::string file;
        bool hasCopy;
        bool isSame;
        std::vector<Kind> told;
    } cases[] = {
        {secret + "\n", false, true, {}},
        {"  " + secret + "\r\n\t", false, true, {}},
        {"\xEF\xBB\xBF" + secret + "\r\n", false, true, {}},
        {std::string("\0\f\v", 3) + secret + std::string("\v\0\f\n", 4), false, true, {}},
        {secret.substr(0, 30), false, false, {Kind::NewIdentity}},
        {secret.substr(0, 63) + "\xff", false, false, {Kind::NewIdentity}},
        // With the copy that this game keeps, the secret outlasts damage, even damage that still looks like a secret.
        {secret.substr(0, 30), true, true, {Kind::Mended}},
        {"", true, true, {Kind::Mended}},
        {flipped, true, true, {Kind::Mended}},
    };
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.file) + (c.hasCopy ? " with its copy" : ""));
        const std::string folder = Folder(std::to_string(++number));
        if (c.hasCopy) {
            // The copy is made by the game itself, in a folder of its own. Asking in the case's
            // folder would make the good secret the one held for the run, and the damaged file
            // would not be read.
            Folder(std::to_string(number) + "-first");
            ASSERT_TRUE(Files::Replace(Application::dataFolder + "/device-secret", secret));
            Device::UniqueIdentifier();
            std::filesystem::copy_file(Application::dataFolder + "/device-secret.backup",
                                       folder + "/device-secret.backup");
            // Folder had switched to the other one.
            Application::dataFolder = folder;
        }
        ASSERT_TRUE(Files::Replace(folder + "/device-secret", c.file));
        // Drops the notices from making the copy, so that Told sees those of the damaged file
        // alone.
        StoreNotices::Take();

        const std::string identity = Device::UniqueIdentifier();
        EXPECT_EQ(identity == secret, c.isSame);
        EXPECT_EQ(identity.size(), secret.size());
        EXPECT_EQ(Told(), c.told);
        if (!c.told.empty()) {
            // What was damaged is kept byte for byte, so that it can still be looked into.
            EXPECT_EQ(Files::Read(folder + "/device-secret.damaged"), c.file);
        }
        // A second request must agree with the first, also when the identity was new.
        EXPECT_EQ(Device::UniqueIdentifier(), identity);
    }
}

TEST_F(DeviceSecret, OneThatCannotBeSavedOrOpenedHoldsUntilTheGameQuits) {
    const std::string unwritable = Folder("unwritable");
    const std::string locked = Folder("locked");
    // With mode 0, nobody but root can open the file.
    ASSERT_TRUE(Files::Replace(locked + "/device-secret", secret, 0));
    // The unprivileged process needs to get through the parent folder to reach the two below it.
    std::filesystem::permissions(dataFolder.path, std::filesystem::perms::all);
    std::filesystem::permissions(locked, std::filesystem::perms::all);
    // Can be read and entered but not written, so a new secret finds no place there.
    std::filesystem::permissions(unwritable, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                                 std::filesystem::perms::others_read |
                                                 std::filesystem::perms::others_exec);
    EXPECT_TRUE(RunUnprivileged([&] {
        for (const std::string& folder : {unwritable, locked}) {
            Application::dataFolder = folder;
            const std::string identity = Device::UniqueIdentifier();
            for (int request = 0; request < 9; ++request) {
                if (Device::UniqueIdentifier() != identity) return false;
            }
        }
        const std::vector<Kind> told = Told();
        // One notice for each folder, in the order of the loop, although each was asked ten times.
        return told == std::vector<Kind>{Kind::FolderCannotSave, Kind::CannotOpen};
    }));
    EXPECT_FALSE(Files::Exists(unwritable + "/device-secret"));
    EXPECT_EQ(Files::Read(locked + "/device-secret"), secret);
    // A file that cannot be opened is not taken for damaged, so it is neither moved aside nor
    // replaced.
    EXPECT_FALSE(Files::Exists(locked + "/device-secret.damaged"));
}

TEST_F(DeviceSecret, ACopyThatCannotBeReadIsNeverWrittenOverNorReplacedByANewIdentity) {
    std::filesystem::permissions(dataFolder.path, std::filesystem::perms::all);
    const struct {
        const char* file;
        bool hasSecret;
        std::vector<Kind> told;
    } cases[] = {
        {"missing", false, {Kind::CannotOpen}},
        {"whole", true, {Kind::CannotOpen}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string folder = Folder(c.file);
        // The folder is writable, so a file in it could be replaced even though it cannot be read.
        // That the copy survives is then the game's doing and not that of the permissions.
        std::filesystem::permissions(folder, std::filesystem::perms::all);
        const std::string copy = folder + "/device-secret.backup";
        ASSERT_TRUE(Files::Replace(copy, "the copy, as it was", 0));
        if (c.hasSecret) {
            // Readable by all, so this secret is used although its copy cannot be checked.
            ASSERT_TRUE(Files::Replace(folder + "/device-secret", secret, 0666));
        }
        // The second launch must find things as the first did: without a secret, a new identity
        // saved by the first would silence the notice.
        for (int launch = 0; launch < 2; ++launch) {
            EXPECT_TRUE(RunUnprivileged([&] {
                const std::string identity = Device::UniqueIdentifier();
                return (identity == secret) == c.hasSecret && Told() == c.told;
            }));
        }
        EXPECT_EQ(Files::Read(copy), "the copy, as it was");
        // The identity used in place of a missing secret is not saved, so the true one can return
        // once the copy can be read.
        EXPECT_EQ(Files::Exists(folder + "/device-secret"), c.hasSecret);
    }
}

}  // namespace
