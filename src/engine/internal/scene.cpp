/*
 * Keeps a tree of Qt Quick items on one canvas and gives items their nodes, each made on first
 * request and stored under its item. A layout goes from address to cached component to hidden
 * item; the widgets inside it then get their nodes, and the root's node goes back to the caller.
 * Visibility drives OnEnable and OnDisable, while destruction waits in a list until FreeDestroyed
 * runs. InterfaceRoot and InstantiateLayout work on the current Scene, so one must exist before
 * they are called.
 */
#include "engine/internal/scene.h"

#include <QQmlContext>
#include <stdexcept>

#include "base/diagnostics/log.h"
#include "base/paths.h"
#include "engine/internal/convert.h"
#include "engine/internal/node_impl.h"
#include "engine/internal/picture_item.h"
#include "engine/internal/text_item.h"
#include "engine/layouts.h"

namespace qelmara::engine {
namespace {

constexpr const char* kEngineModule = "QelmaraEngine";
constexpr std::string_view kLayoutRoot = "Assets/ABs/UI";

Scene* current = nullptr;

std::map<std::string, WidgetFactory>& WidgetFactories() {
  static std::map<std::string, WidgetFactory> factories;
  return factories;
}

std::unique_ptr<Node> MakeNode(QQuickItem& item) {
  const auto factory = WidgetFactories().find(item.property("widget").toString().toStdString());
  auto* impl = new Node::Impl(item);
  return factory != WidgetFactories().end() ? factory->second(impl) : std::make_unique<Node>(impl);
}

// The new state is stored before the hook runs, so a nested call that finds the same state returns
// without a second hook.
void FollowVisibility(Node& node) {
  const bool visible = node.activeInHierarchy();
  if (std::exchange(node.impl().enabled, visible) == visible) return;
  visible ? node.OnEnable() : node.OnDisable();
}

QQuickItem* MakeCanvasSized(QQuickItem& parent) {
  auto* item = new QQuickItem(&parent);
  item->setSize({Screen::kWidth, Screen::kHeight});
  return item;
}

}  // namespace

Scene::Scene(QQuickItem& windowContent)
    : canvas_(MakeCanvasSized(windowContent)),
      world_(MakeCanvasSized(*canvas_)),
      interface_(MakeCanvasSized(*canvas_)) {
  current = this;
  canvas_->setClip(true);
  canvas_->setTransformOrigin(QQuickItem::TopLeft);
  qmlRegisterType<PictureItem>(kEngineModule, 1, 0, "PictureItem");
  qmlRegisterType<TextItem>(kEngineModule, 1, 0, "TextItem");
  qml_.addImportPath(ToQt(AssetPath(kLayoutRoot).string()));
}

// Nodes go first, while their items are whole. The canvas is dropped here, not with the members,
// so that code run by its destruction still finds nodes_ and Current().
Scene::~Scene() {
  ForgetTree(*canvas_);
  canvas_.reset();
  current = nullptr;
}

Scene& Scene::Current() {
  if (current == nullptr) throw std::logic_error("The engine is used without a Host");
  return *current;
}

Node* Scene::ExistingNodeOf(QQuickItem& item) const {
  const auto found = nodes_.find(&item);
  return found != nodes_.end() ? found->second.get() : nullptr;
}

Node& Scene::NodeOf(QQuickItem& item) {
  if (Node* existing = ExistingNodeOf(item)) return *existing;
  // Stored before OnCreated, so a hook that asks for its own item's node gets this one and not a
  // second.
  Node& node = *(nodes_[&item] = MakeNode(item));
  QObject* connections = &node.impl().connections;
  // A Repeater frees its items by itself.
  QObject::connect(&item, &QObject::destroyed, connections, [this, key = &item] { nodes_.erase(key); });
  node.OnCreated();
  QObject::connect(&item, &QQuickItem::visibleChanged, connections, [&node] { FollowVisibility(node); });
  FollowVisibility(node);
  return node;
}

Node* Scene::Instantiate(std::string_view address, QQuickItem& parent) {
  auto& component = layouts_[std::string(address)];
  // A component that failed is built again, so a later call can succeed; a good one is reused.
  if (!component || component->isError()) {
    component = std::make_unique<QQmlComponent>(&qml_, QUrl::fromLocalFile(ToQt(AssetPath(address).string())));
  }
  return Instantiate(*component, parent);
}

Node* Scene::Instantiate(QQmlComponent& component, QQuickItem& parent) {
  // A component declared inside a QML document needs that document's context to resolve its ids.
  QQmlContext* context = component.creationContext() != nullptr ? component.creationContext() : qml_.rootContext();
  QObject* object = component.isReady() ? component.beginCreate(context) : nullptr;
  auto* item = qobject_cast<QQuickItem*>(object);
  if (item != nullptr) {
    item->setVisible(false);
    item->setParent(&parent);
    item->setParentItem(&parent);
  }
  if (object != nullptr) component.completeCreate();
  if (item == nullptr) {
    delete object;
    LogError("[Layouts] Cannot build {}: {}", component.url().fileName().toStdString(),
             component.errorString().trimmed().toStdString());
    return nullptr;
  }
  // Completion may evaluate a visible binding of the layout and show the item, so it is hidden
  // again.
  item->setVisible(false);
  CreateWidgets(*item);
  return &NodeOf(*item);
}

// Widgets act by themselves, whether or not code ever asks for them.
void Scene::CreateWidgets(QQuickItem& item) {
  // Children first, so a widget's OnCreated finds the widgets below it ready.
  for (QQuickItem* child : item.childItems()) CreateWidgets(*child);
  if (item.property("widget").isValid()) NodeOf(item);
}

void Scene::TickNodes() {
  std::erase_if(ticking_, [](const NodeRef<>& node) { return !node; });
  // A tick may add more.
  for (size_t i = 0; i < ticking_.size(); ++i) {
    // Read by index because StartTicking may reallocate the list; a node added during the pass is
    // reached in the same pass.
    Node* node = ticking_[i].get();
    if (node != nullptr && node->impl().enabled && node->impl().ticking) node->OnUpdate();
  }
}

void Scene::FreeDestroyed() {
  // The list is swapped out, so nodes doomed while this runs wait for the next call. A node listed
  // twice, or below one already freed, shows as an empty reference.
  for (const NodeRef<>& node : std::exchange(doomed_, {})) {
    if (!node) continue;
    QQuickItem* item = &ItemOf(*node.get());
    ForgetTree(*item);
    delete item;
  }
}

// Nodes go before their items, so that no hook ever runs on half an item.
void Scene::ForgetTree(QQuickItem& item) {
  // The entry leaves the map before the node dies, so a destructor that looks its item up finds
  // nothing.
  nodes_.extract(&item);
  for (QQuickItem* child : item.childItems()) ForgetTree(*child);
}

Node& InterfaceRoot() { return Scene::Current().NodeOf(Scene::Current().interface()); }

Node* InstantiateLayout(std::string_view address, Node& parent) {
  return Scene::Current().Instantiate(address, ItemOf(parent));
}

void RegisterWidget(std::string name, WidgetFactory factory) { WidgetFactories()[std::move(name)] = factory; }

}  // namespace qelmara::engine
