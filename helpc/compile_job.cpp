// The help compiler run from kalset's menu, in its window.
#include "helpc/compile_job.h"

#include <string>

#include "helpfile/help_compiler.h"
#include "helpfile/help_file_location.h"
#include "helpfile/key_names_pass.h"
#include "platform/dos_file.h"
#include "platform/program_dir.h"
#include "toolkit/console_window.h"

namespace kalmo {

namespace {

// The compiler's console text written into the window.
class WindowConsole : public CompilerConsole {
 public:
  // Keeps a reference only, so the text console must outlive it; CompileKalmoHelp makes one inside
  // the callback that is handed the console.
  explicit WindowConsole(toolkit::TextConsole& text) : text_(text) {}
  void Write(std::string_view text) override { text_.Write(text); }

 private:
  toolkit::TextConsole& text_;
};

}  // namespace

HelpJobResult CompileKalmoHelp(toolkit::Console& console, const KeyDefinitionTable& keys,
                               const HelpCompilerColours& colours) {
  // KALMO.HLP goes into the program directory (made now when it is the ~/.config/kalmo of an
  // installed kalset); the source is the sysop's KALMO.TXT there, else the one installed.
  const platform::ProgramHome programHome = platform::FindProgramHome();
  platform::MakeProgramHome(programHome);
  const std::string home = programHome.directory;
  std::string source = LocateHelpFile("KALMO.TXT", false);
  if (source.empty()) source = home + "KALMO.TXT";
  const KeyNamesFiles files{source, "Kalmo.Txt", home + "Help.$$$", "Help.$$$"};
  const HelpCompileJob job{files.targetPath, files.targetName, home + "KALMO.HLP", "Kalmo.Hlp",
                           home};
  toolkit::WindowLayout layout = toolkit::WindowLayout::Inside(7, 3, 74, 22);
  layout.Colours(colours.text, colours.frame).WithShadow();
  layout.WithText(toolkit::FrameText::TopLeft(" Help file compiler "));

  HelpJobResult result = HelpJobResult::NoSource;
  toolkit::RunInConsoleWindow(console, layout, "Press any key : ", [&](toolkit::TextConsole& text) {
    WindowConsole output(text);
    if (!InsertKeyNames(files, keys, output)) return;
    switch (CompileHelp(job, output)) {
      case HelpCompileResult::Compiled: result = HelpJobResult::Compiled; break;
      case HelpCompileResult::SourceError: result = HelpJobResult::SourceError; break;
      case HelpCompileResult::OtherError: result = HelpJobResult::OtherError; break;
    }
  });
  platform::DeleteFile(files.targetPath);
  return result;
}

}  // namespace kalmo
