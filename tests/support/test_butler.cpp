/*
 * Builds a butler request from a social training row and appends it straight to the
 * ButlerManager's list of requests for the protocol.
 */
#include "support/test_butler.h"

#include "config/tables/tb_social_train_event.h"
#include "gameplay/butlers/butler_manager.h"
#include "messages/economy/butler.h"

namespace qelmara {

void FileSocialTrainReport(RoleId roleId, int eventId) {
  // The row is dereferenced unchecked, so eventId must exist in the loaded table.
  const cfg::SocialTrainEvent& row = *Table<cfg::TbSocialTrainEvent>().Get(eventId);
  msg::ButlerRequest request;
  request.set_type(static_cast<int>(row.RequestType));
  request.set_variant(row.Variant);
  request.mutable_social_train()->set_role_id(roleId);
  request.mutable_social_train()->set_event_id(eventId);
  ButlerManager::Instance().GetRequestListForProtocol().push_back(std::move(request));
}

}  // namespace qelmara
