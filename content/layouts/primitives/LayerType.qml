import QtQuick

// The layers of the screens. They cannot be members of UILink, which has Item's own Top and Bottom.
QtObject {
    // Root: the main screen and the main menu, which hide each other. Bottom: full screens. Pop: panels over them.
    // Cloud: the year's curtain, above those three. Top: notices, tips and loading, above everything.
    enum Layer { Root, Bottom, Pop, Top, Cloud }
}
