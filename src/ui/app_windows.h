// The four windows of a run, created once in the start-up order and kept until the end:
// the splash, the main window, then the own-ship and the target dialogs.
#pragma once

#include <memory>

#include "platform/locale_facts.h"

namespace orvik {

class Messages;
class TAboutBox;
class TMainF;
class TFOwn;
class TFTarget;
class PlotDocument;
class PlotHost;
class NetworkLinks;

// Sets the program's interface font for every window made after it; the fixed sizes of the
// controls are laid out for it. Call it once, right after the application object is made.
void UseInterfaceFont();

struct AppWindows {
    // Creates the splash (AboutBox) only; CreateMain makes the rest.
    AppWindows();
    ~AppWindows();
    // A new plot document, then MainF on it, then FOwn, then FTarget; the main window's
    // creation draws the first picture. A main window made before goes first.
    void CreateMain(Messages& messages, const LocaleFacts& locale);

    std::unique_ptr<TAboutBox> AboutBox;
    // The plot, what the windows need of the program, and the links to other equipment on
    // board: the application's, not a window's. Made before the main window and gone after it,
    // so what they say on their way out reaches no window.
    std::unique_ptr<PlotDocument> Document;
    std::unique_ptr<PlotHost> Host;
    std::unique_ptr<NetworkLinks> Links;
    std::unique_ptr<TMainF> MainF;
    // The dialogs are children of the main window, which deletes them.
    TFOwn* FOwn = nullptr;
    TFTarget* FTarget = nullptr;
};

}  // namespace orvik
