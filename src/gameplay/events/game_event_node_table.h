#pragma once

// Every event node class, in registration order: the class, its short type name and its place in the authoring menu.
// A class binds itself with GAME_EVENT_NODE_CLASS in its own source file.
// clang-format off
#define QELMARA_EVENT_NODE_TABLE(X) \
  X(GameEventAndCondition, "And", "Event/条件/逻辑与") \
  X(GameEventCloseKinCondition, "CloseKin", "Event/条件/是否近亲") \
  X(GameEventKeyExistsCondition, "KeyExists", "Event/条件/键是否存在") \
  X(GameEventNotCondition, "Not", "Event/条件/逻辑非") \
  X(GameEventOrCondition, "Or", "Event/条件/逻辑或") \
  X(GameEventRoleCheckCondition, "RoleCheck", "Event/条件/角色判断") \
  X(GameEventChoiceNode, "Choice", "Event/流程/抉择节点") \
  X(GameEventEndNode, "End", "Event/流程/结束节点") \
  X(GameEventEntryBindNode, "EntryBind", "Event/入口/入口绑定") \
  X(GameEventEntryNode, "Entry", "Event/入口节点") \
  X(GameEventEntryTimeoutNode, "EntryTimeout", "Event/入口/超时惩罚") \
  X(GameEventGetDataNode, "GetData", "Event/数据/读数据") \
  X(GameEventNarrativeNode, "Narrative", "Event/流程/叙事节点") \
  X(GameEventOptionNode, "Option", "Event/选项节点") \
  X(GameEventResultNode, "Result", "Event/流程/结果节点") \
  X(GameEventRollNode, "Roll", "Event/流程/判定节点") \
  X(GameEventSetDataNode, "SetData", "Event/数据/存数据") \
  X(GameEventTriggerCheckNode, "TriggerCheck", "Event/触发检查")
// clang-format on
