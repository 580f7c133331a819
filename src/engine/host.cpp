#include "engine/host.h"

#include <QAnimationDriver>
#include <QClipboard>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "base/diagnostics/log.h"
#include "base/routines/frame_clock.h"
#include "engine/internal/bitmap_access.h"
#include "engine/internal/canvas_window.h"
#include "engine/internal/convert.h"
#include "engine/media/video_player.h"
#include "engine/tween/tween.h"

namespace qelmara::engine {
namespace {

constexpr int kFrameMilliseconds = 17;
constexpr qreal kShareOfDesktop = 0.9;

Host* current = nullptr;

// Animations written in layouts follow our clock, so tests step them too.
class ClockAnimationDriver : public QAnimationDriver {
 public:
  qint64 elapsed() const override { return qRound64((FrameClock::realTime() - startedAt_) * 1000); }

 protected:
  void start() override {
    startedAt_ = FrameClock::realTime();
    QAnimationDriver::start();
  }

 private:
  double startedAt_ = 0;
};

// A warning from a layout is a fault in it; the platform's own warnings are not ours to mend.
void LogQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  const bool isFault =
      type == QtCriticalMsg || type == QtFatalMsg || (type == QtWarningMsg && message.contains(".qml"));
  WriteLog(isFault ? LogLevel::Error : LogLevel::Info, "[Qt] " + message.toStdString());
}

std::unique_ptr<QGuiApplication> MakeApplication(const Host::Options& options) {
  if (options.offscreen) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
  // Items hand their textures over without locks, so drawing stays on the main thread.
  qputenv("QSG_RENDER_LOOP", "basic");
  if (qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND")) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  // The cache goes by time stamps, which copied layouts do not keep reliably.
  qputenv("QML_DISABLE_DISK_CACHE", "1");
  qInstallMessageHandler(LogQtMessage);

  static char name[] = "qelmara";
  static char* arguments[] = {name, nullptr};
  static int argumentCount = 1;
  return std::make_unique<QGuiApplication>(argumentCount, arguments);
}

// One for the whole process, never destroyed: Qt's animation timers outlive it, and a program may open one window after
// another, as tests do.
QGuiApplication& Application(const Host::Options& options) {
  static QGuiApplication* const application = MakeApplication(options).release();
  return *application;
}

QSize WindowSize(const Host::Options& options) {
  const QSizeF canvas(Screen::kWidth, Screen::kHeight);
  if (options.scale > 0) return (canvas * options.scale).toSize();
  const QSizeF desktop = QGuiApplication::primaryScreen()->availableSize();
  return canvas.scaled(desktop * kShareOfDesktop, Qt::KeepAspectRatio).toSize();
}

}  // namespace

struct Host::Impl {
  explicit Impl(const Options& options) : application(Application(options)) {}

  QGuiApplication& application;
  ClockAnimationDriver animations;
  CanvasWindow window;
  std::vector<Subscription> frameSteps;
  bool running = false;
};

Host::Host(const Options& options) : impl_(std::make_unique<Impl>(options)) {
  current = this;
  impl_->animations.install();

  auto& steps = impl_->frameSteps;
  steps.push_back(FrameClock::OnUpdate([] { InputState::Current().BeginFrame(); }));
  steps.push_back(FrameClock::OnUpdate(Tween::UpdateAll));
  steps.push_back(FrameClock::OnUpdate([] { Scene::Current().TickNodes(); }));
  steps.push_back(FrameClock::OnLateUpdate([this] {
    Scene::Current().FreeDestroyed();
    if (impl_->animations.isRunning()) impl_->animations.advance();
    // Qt starts animations and delivers deferred work through its event queue, which only Run() empties.
    if (!impl_->running) QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    // The video decoder hands this thread each format and picture through the event loop, and gives up
    // ("not-negotiated") when no one answers; its bus speaks through the loop too.
    if (!impl_->running && VideoPlayer::isAnyLoaded())
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }));

  CanvasWindow& window = impl_->window;
  QObject::connect(&window, &QWindow::activeChanged, &window,
                   [this] { onFocusChanged.Emit(impl_->window.isActive()); });
  QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &window,
                   [this, paused = false](Qt::ApplicationState state) mutable {
                     const bool isPaused = state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden;
                     if (std::exchange(paused, isPaused) != isPaused) onPauseChanged.Emit(isPaused);
                   });
  window.setTitle(ToQt(options.title));
  window.resize(WindowSize(options));
  window.show();
  window.requestActivate();
  QCoreApplication::processEvents();
}

Host::~Host() {
  Tween::KillAll();
  impl_->window.disconnect(SIGNAL(activeChanged()));
  impl_.reset();
  current = nullptr;
}

Host& Host::Current() { return *current; }

bool Host::HasDisplay() {
  return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                             [](const char* variable) { return !qEnvironmentVariableIsEmpty(variable); });
}

int Host::Run() {
  QElapsedTimer sinceLastFrame;
  sinceLastFrame.start();
  QTimer frames;
  frames.setTimerType(Qt::PreciseTimer);
  frames.callOnTimeout([&] { FrameClock::Step(static_cast<float>(sinceLastFrame.restart()) / 1000); });
  frames.start(kFrameMilliseconds);

  impl_->running = true;
  const int exitCode = QGuiApplication::exec();
  impl_->running = false;
  onQuit.Emit();
  return exitCode;
}

void Host::Quit(int exitCode) {
  QMetaObject::invokeMethod(
      qGuiApp, [exitCode] { QCoreApplication::exit(exitCode); }, Qt::QueuedConnection);
}

void Host::Render() {
  QEvent request(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(&impl_->window, &request);
}

Bitmap Host::Capture() {
  CanvasWindow& window = impl_->window;
  const QImage image = window.grabWindow();
  const qreal density = static_cast<qreal>(image.width()) / window.width();
  return BitmapAccess::Wrap(image.copy(QTransform::fromScale(density, density).mapRect(window.canvasArea()).toRect()));
}

std::string ClipboardText() { return QGuiApplication::clipboard()->text().toStdString(); }
void SetClipboardText(std::string_view text) { QGuiApplication::clipboard()->setText(ToQt(text)); }

bool OpenUrl(std::string_view url) {
  const QUrl address(ToQt(url), QUrl::StrictMode);
  const bool isWebPage = address.isValid() && (address.scheme() == "http" || address.scheme() == "https");
  return isWebPage && QDesktopServices::openUrl(address);
}

}  // namespace qelmara::engine
