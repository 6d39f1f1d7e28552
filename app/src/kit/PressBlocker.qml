import QtQuick
import Vantora

// Takes the presses meant for what lies beneath a page; no control of its
// own, so neither in the Tab chain nor in the accessibility tree.
Tappable {
    activeFocusOnTab: false
    Accessible.ignored: true
}
