// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/instance_request.h"
#include "app/request_socket.h"
#include "commands/command.h"
#include "commands/slots.h"

#include <functional>

namespace cardsync {
class Credentials;
}

// Commands as requests on the running copy's socket: sent by a later start, run by the copy
// that holds the data folder, their result sent back whole.

namespace app {

InstanceRequest RequestOf(const commands::CommandRequest& command);
InstanceAnswer AnswerOf(const commands::CommandResult& result);
commands::CommandResult ResultOf(const InstanceAnswer& answer);

// The running copy's side: a command request is run on these slots; files to open go to
// openFiles (refused without it).
void ServeRequest(const InstanceRequest& request, const RequestListener::Reply& reply,
                  commands::Slots& allSlots, cardsync::Credentials& credentials,
                  const std::function<void(const QStringList&)>& openFiles = {});

} // namespace app
