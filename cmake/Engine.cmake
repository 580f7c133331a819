# Qt is private to the engine: nothing above it sees a Qt header.
find_package(Qt6 6.4 REQUIRED COMPONENTS Gui Qml Quick Multimedia)

target_link_libraries(qelmara_engine PRIVATE Qt6::Gui Qt6::Qml Qt6::Quick Qt6::QuickPrivate Qt6::Multimedia)
target_compile_definitions(qelmara_engine PRIVATE QT_NO_KEYWORDS)
set_target_properties(qelmara_engine PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
target_precompile_headers(qelmara_engine PRIVATE
  <algorithm> <filesystem> <functional> <map> <memory> <set> <span> <variant> <fmt/format.h>
  <QPainter> <QQmlComponent> <QQmlEngine> <QQuickItem> <QQuickWindow>)
