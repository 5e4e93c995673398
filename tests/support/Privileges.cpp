/*
 * Runs a test as the user "nobody" and gives root back afterwards. The constructor first hands the
 * named folders to that user, saves root's supplementary groups, then clears the groups and sets
 * the group ids before the user ids. The destructor restores them in the reverse order.
 */
#include "support/Privileges.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace zarvo::testing {

namespace {

struct TUser {
  // These ids are used when the password database has no "nobody" entry.
  uid_t uid = 65534;
  gid_t gid = 65534;
};

TUser Nobody() {
  if (const passwd* entry = getpwnam("nobody")) return {entry->pw_uid, entry->pw_gid};
  return {};
}

// Changes the owner of the folder and of everything below it without following symbolic links.
// Every entry is tried, and the result is false if any change failed.
bool GiveTo(const std::string& folder, const TUser& user) {
  bool given = lchown(folder.c_str(), user.uid, user.gid) == 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    given = lchown(entry.path().c_str(), user.uid, user.gid) == 0 && given;
  return given;
}

}  // namespace

TUnprivileged::TUnprivileged(const std::vector<std::string>& folders) : FWasRoot(geteuid() == 0) {
  if (!FWasRoot) return;
  const TUser nobody = Nobody();
  for (const std::string& folder : folders) FOk = GiveTo(folder, nobody) && FOk;
  const int count = getgroups(0, nullptr);
  FGroups.resize(count > 0 ? count : 0);
  if (count > 0 && getgroups(count, FGroups.data()) != count) FOk = false;
  // Groups are changed while the process is still root, because after the user ids change it may
  // no longer do so. Root is kept as the saved user id so that the destructor can return to it.
  FOk = FOk && setgroups(0, nullptr) == 0 && setresgid(nobody.gid, nobody.gid, 0) == 0 &&
        setresuid(nobody.uid, nobody.uid, 0) == 0;
}

TUnprivileged::~TUnprivileged() {
  if (!FWasRoot) return;
  // Every later test would run on as "nobody": better to stop here.
  if (setresuid(0, 0, 0) != 0 || setresgid(0, 0, 0) != 0 || setgroups(FGroups.size(), FGroups.data()) != 0) {
    std::fputs("could not become root again\n", stderr);
    std::abort();
  }
}

}  // namespace zarvo::testing
