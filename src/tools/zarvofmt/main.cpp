// zarvofmt: the IDE's beautifier on the command line.
//
//   zarvofmt [--settings FILE] [--include yes|no] [-i | --check | --diff] [FILE ...]
//
// Formats each FILE, or standard input without one, and writes the result to standard
// output, or back into the file with -i. --check only names the texts formatting would
// change, --diff shows how. Exit status: 0 formatted (with --check or --diff: nothing
// would change), 1 some text could not be formatted (a file is then left untouched,
// standard input comes out as it went in) or, with --check or --diff, would change,
// 2 wrong usage.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "UnifiedDiff.h"
#include "core/beautifier/CodeFormatterEngine.h"
#include "core/beautifier/CodeFormatterSettings.h"
#include "core/common/AtomicFile.h"
#include "core/common/Paths.h"
#include "core/common/Text.h"
#include "core/common/TextCodec.h"

namespace {
using namespace zarvo;

constexpr int kFormatted = 0, kNotFormatted = 1, kUsageError = 2;
constexpr std::string_view kUsage =
    "usage: zarvofmt [--settings FILE] [--include yes|no] [-i | --check | --diff] [FILE ...]\n"
    "  --settings FILE   beautifier settings (default: Beauti.ini in the program folder)\n"
    "  --include yes|no  format a text without program or unit header as an include file\n"
    "                    (default: no)\n"
    "  -i                write each FILE in place instead of to standard output\n"
    "  --check           change nothing; name each FILE formatting would change\n"
    "                    (\"standard input\" for standard input)\n"
    "  --diff            change nothing; show what formatting would change as a unified diff\n"
    "Without FILE, or with FILE -, standard input is read; text that cannot be formatted\n"
    "then comes out unchanged.\n"
    "Exit status: 0 formatted, or with --check and --diff nothing to change; 1 a text could\n"
    "not be formatted, or with --check and --diff would change; 2 wrong usage.\n";

// What becomes of each formatted text.
enum class TMode { Print, InPlace, Check, Diff };

struct TOptions {
  std::optional<std::string> settingsFile;
  bool include = false;
  std::optional<TMode> mode;  // Print when none was asked for
  std::vector<std::string> files;
};

void Complain(std::string_view name, std::string_view message) {
  std::cerr << "zarvofmt: " << name << ": " << message << '\n';
}

std::nullopt_t Refuse(std::string_view why) {
  std::cerr << "zarvofmt: " << why << '\n';
  return std::nullopt;
}

// The options, or nothing after telling what is wrong.
std::optional<TOptions> ParseArguments(const std::vector<std::string_view>& args) {
  TOptions options;
  bool onlyFiles = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    auto value = [&]() -> std::optional<std::string_view> {
      if (const auto equals = arg.find('='); equals != std::string_view::npos) return arg.substr(equals + 1);
      if (i + 1 < args.size()) return args[++i];
      return std::nullopt;
    };
    auto named = [&](std::string_view name) {
      return arg == name || (arg.size() > name.size() && arg.substr(0, name.size()) == name && arg[name.size()] == '=');
    };
    if (onlyFiles || arg == "-" || arg.empty() || arg[0] != '-') {
      options.files.emplace_back(arg);
    } else if (arg == "--") {
      onlyFiles = true;
    } else if (arg == "-i" || arg == "--check" || arg == "--diff") {
      const TMode mode = arg == "-i" ? TMode::InPlace : arg == "--check" ? TMode::Check : TMode::Diff;
      if (options.mode && *options.mode != mode) return Refuse("-i, --check and --diff exclude each other");
      options.mode = mode;
    } else if (named("--settings")) {
      const auto file = value();
      if (!file || file->empty()) return Refuse("--settings needs a file");
      options.settingsFile = std::string(*file);
    } else if (named("--include")) {
      const auto answer = value();
      if (answer != "yes" && answer != "no") return Refuse("--include takes yes or no");
      options.include = answer == "yes";
    } else {
      return Refuse("unknown option " + std::string(arg));
    }
  }
  if (options.mode == TMode::InPlace && options.files.empty()) return Refuse("-i needs at least one file");
  return options;
}

class TFormatter {
 public:
  TFormatter(const TCodeFormatterSettings& settings, bool include) : FInclude(include) {
    FEngine.Settings = settings;
    FEngine.OnAskInclude = [this] { return FInclude; };
    FEngine.OnMessage = [this](std::string_view message) { Complain(FName, message); };
  }

  // The formatted file bytes; nothing after the reason went to standard error.
  std::optional<std::string> Format(const std::string& name, const std::string& bytes) {
    FName = name;
    std::string decodedStore;
    const std::optional<TTextView> decoded = ViewText(bytes, decodedStore);
    if (!decoded) {
      Complain(name, "not a text file");
      return std::nullopt;
    }
    if (IsTooShortToFormat(decoded->text)) return bytes;
    // Lines as the editor holds them: a lone CR ends one too.
    const std::string_view lineBreak = LineBreak(decoded->format.lineEnding);
    std::optional<TFormattedText> formatted = FEngine.Format(SplitLineViews(decoded->text), lineBreak);
    if (!formatted) return std::nullopt;
    const char last = decoded->text.back();
    if (last == '\n' || last == '\r') formatted->text += lineBreak;
    if (decoded->format.encoding == TTextEncoding::Utf8) return std::move(formatted->text);
    return EncodeText(formatted->text, decoded->format.encoding);
  }

 private:
  TCodeFormatterEngine FEngine;
  bool FInclude;
  std::string FName;
};

void Print(std::string_view bytes) { std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size())); }

// A file's bytes as a diff shows them: UTF-16 as UTF-8 text, every other encoding as it is,
// so that the diff applies to the file.
std::string ShownText(const std::string& bytes) {
  std::optional<TDecodedText> decoded = DecodeText(bytes);
  const bool wide = decoded && (decoded->format.encoding == TTextEncoding::Utf16LE ||
                                decoded->format.encoding == TTextEncoding::Utf16BE);
  return wide ? std::move(decoded->text) : bytes;
}

int Run(const TOptions& options) {
  TCodeFormatterSettings settings;
  const std::string settingsFile = options.settingsFile.value_or(DefaultBeautifierSettingsFile());
  if (options.settingsFile && !FileExists(settingsFile)) {
    Complain(settingsFile, "no such settings file");
    return kUsageError;
  }
  TCodeFormatterConfigHandler::ImportFromFile(settingsFile, settings);
  TFormatter formatter(settings, options.include);

  const TMode mode = options.mode.value_or(TMode::Print);
  int status = kFormatted;
  const std::vector<std::string> files = options.files.empty() ? std::vector<std::string>{"-"} : options.files;
  for (const std::string& file : files) {
    const bool standardInput = file == "-";
    const std::string name = standardInput ? "standard input" : file;
    std::optional<std::string> bytes;
    if (standardInput) {
      bytes = std::string(std::istreambuf_iterator<char>(std::cin), {});
    } else {
      bytes = ReadWholeFile(file);
    }
    if (!bytes) {
      Complain(name, "cannot be read");
      status = kNotFormatted;
      continue;
    }
    const std::optional<std::string> formatted = formatter.Format(name, *bytes);
    const bool toStandardOutput = mode == TMode::Print || (mode == TMode::InPlace && standardInput);
    if (!formatted) {
      status = kNotFormatted;
      // A filter must not swallow the text: an editor would replace its buffer with nothing.
      if (toStandardOutput && standardInput) Print(*bytes);
    } else if (toStandardOutput) {
      Print(*formatted);
    } else if (*formatted == *bytes) {
      continue;
    } else if (mode == TMode::Check) {
      std::cout << name << '\n';
      status = kNotFormatted;
    } else if (mode == TMode::Diff) {
      Print(UnifiedDiff(ShownText(*bytes), ShownText(*formatted), "a/" + name, "b/" + name));
      status = kNotFormatted;
    } else if (!WriteFileAtomically(file, *formatted)) {
      Complain(name, "cannot be written");
      status = kNotFormatted;
    }
  }
  std::cout.flush();
  return status;
}
}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  for (std::string_view arg : args)
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return kFormatted;
    }
  const std::optional<TOptions> options = ParseArguments(args);
  if (!options) {
    std::cerr << kUsage;
    return kUsageError;
  }
  return Run(*options);
}
