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
  X(GameEventCreateNpcNode, "CreateNpc", "Event/创建/新增角色") \
  X(GameEventModifyAcknowledgeKinshipNode, "ModifyAcknowledgeKinship", "Event/变更/认亲") \
  X(GameEventModifyAdoptChildNode, "ModifyAdoptChild", "Event/变更/收养") \
  X(GameEventModifyChildhoodBetrothalNode, "ModifyChildhoodBetrothal", "Event/变更/娃娃亲") \
  X(GameEventModifyChildhoodFriendRelationNode, "ModifyChildhoodFriendRelation", "Event/变更/发小关系") \
  X(GameEventModifyClearSurfaceBuildNode, "ModifyClearSurfaceBuild", "Event/变更/清地表建筑") \
  X(GameEventModifyConceptionNode, "ModifyConception", "Event/变更/怀孕") \
  X(GameEventModifyDestroyBuildNode, "ModifyDestroyBuild", "Event/变更/摧毁建筑") \
  X(GameEventModifyEnemyRelationNode, "ModifyEnemyRelation", "Event/变更/仇敌关系") \
  X(GameEventModifyFamilyFactionLoyaltyNode, "ModifyFamilyFactionLoyalty", "Event/变更/族内势力忠诚变更") \
  X(GameEventModifyFeatureUnlockNode, "ModifyFeatureUnlock", "Event/变更/模块解锁") \
  X(GameEventModifyFriendRelationNode, "ModifyFriendRelation", "Event/变更/好友关系") \
  X(GameEventModifyItemNode, "ModifyItem", "Event/变更/道具变更") \
  X(GameEventModifyJinLanRelationNode, "ModifyJinLanRelation", "Event/变更/金兰关系") \
  X(GameEventModifyJoinFamilyNode, "ModifyJoinFamily", "Event/变更/角色加入家族") \
  X(GameEventModifyMarryNode, "ModifyMarry", "Event/变更/结婚") \
  X(GameEventModifyMyFamilyInfluenceNode, "ModifyMyFamilyInfluence", "Event/变更/玩家家族威望变更") \
  X(GameEventModifyNeighborInvasionNode, "ModifyNeighborInvasion", "Event/变更/邻族犯境开战") \
  X(GameEventModifyNpcFamilyDecadenceNode, "ModifyNpcFamilyDecadence", "Event/变更/NPC世族奢靡变更") \
  X(GameEventModifyNpcFamilyGraceNode, "ModifyNpcFamilyGrace", "Event/变更/NPC世族恩义变更") \
  X(GameEventModifyNpcFamilyHarmonyNode, "ModifyNpcFamilyHarmony", "Event/变更/NPC世族和谐变更") \
  X(GameEventModifyNpcFamilyInfiltrationNode, "ModifyNpcFamilyInfiltration", "Event/变更/NPC世族渗透变更") \
  X(GameEventModifyOpenMarryUINode, "ModifyOpenMarryUI", "Event/变更/打开婚礼UI") \
  X(GameEventModifyOuterFactionRebellionNode, "ModifyOuterFactionRebellion", "Event/变更/外家叛乱开战") \
  X(GameEventModifyRoleChronicleNode, "ModifyRoleChronicle", "Event/变更/角色编年史") \
  X(GameEventModifyRoleDeathNode, "ModifyRoleDeath", "Event/变更/角色死亡") \
  X(GameEventModifyRoleFavorNode, "ModifyRoleFavor", "Event/变更/角色好感") \
  X(GameEventModifyRoleFlagLadderNode, "ModifyRoleFlagLadder", "Event/变更/角色Flag阶梯变更") \
  X(GameEventModifyRoleFlagNode, "ModifyRoleFlag", "Event/变更/角色Flag变更") \
  X(GameEventModifySecretLoverRelationNode, "ModifySecretLoverRelation", "Event/变更/暗侣关系") \
  X(GameEventModifySixArtsNode, "ModifySixArts", "Event/变更/六艺变更") \
  X(GameEventModifyStartGuideNode, "ModifyStartGuide", "Event/变更/启动引导") \
  X(GameEventModifySuddenIfNoSeriousCrimeFlagNode, "ModifySuddenIfNoSeriousCrimeFlag", "Event/变更/无犯下重罪则触发死刑") \
  X(GameEventModifyTakeConcubineNode, "ModifyTakeConcubine", "Event/变更/纳妾纳侍") \
  X(GameEventModifyTraitNode, "ModifyTrait", "Event/变更/特质变更") \
  X(GameEventModifyTransferLandToNpcNode, "ModifyTransferLandToNpc", "Event/变更/玩家地划归NPC") \
  X(GameEventShowTipsNode, "ShowTips", "Event/变更/显示提示") \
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
  X(GameEventTriggerCheckNode, "TriggerCheck", "Event/触发检查") \
  X(GameEventBuildQueryNode, "QueryBuild", "Event/查询/查建筑") \
  X(GameEventFamilyQueryNode, "QueryFamily", "Event/查询/查家族") \
  X(GameEventItemQueryNode, "QueryItem", "Event/查询/查道具") \
  X(GameEventLocationQueryNode, "QueryLocation", "Event/查询/查地点") \
  X(GameEventRelatedFamilyQueryNode, "QueryRelatedFamily", "Event/查询/查关联家族") \
  X(GameEventRelatedRoleQueryNode, "QueryRelatedRole", "Event/查询/查关联角色") \
  X(GameEventRoleQueryNode, "QueryRole", "Event/查询/查角色") \
  X(GameEventResolveGenderNode, "ResolveGender", "Event/派生/解析性别") \
  X(GameEventResolveRoleByGenderNode, "ResolveRoleByGender", "Event/派生/按性别挑角色")
// clang-format on
