#pragma once
// Permission bits do not stop root, and tests run as root on the build machines. While a
// TUnprivileged lives, a process run as root runs as the ordinary user "nobody": real and
// effective user and group, no supplementary groups. The real ids change too, since a
// writer that asks access() is answered for them; root stays the saved user, so it comes
// back afterwards. Folders named to it pass to that user first, with everything in them,
// so the bits a test sets there work as they would for the owner. Not run as root,
// nothing changes.
#include <string>
#include <vector>

#include <sys/types.h>

namespace zarvo::testing {

class TUnprivileged {
 public:
  explicit TUnprivileged(const std::vector<std::string>& folders = {});
  ~TUnprivileged();
  TUnprivileged(const TUnprivileged&) = delete;
  TUnprivileged& operator=(const TUnprivileged&) = delete;

  // True when the process runs as an ordinary user now; false when root could not change.
  bool Ok() const { return FOk; }

 private:
  bool FWasRoot;
  bool FOk = true;
  std::vector<gid_t> FGroups;  // root's supplementary groups, given back at the end
};

}  // namespace zarvo::testing
