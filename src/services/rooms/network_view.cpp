#include "services/rooms/network_view.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/fault.h"
#include "services/rooms/session.h"

namespace Korvan {

using Rooms::session;

namespace {

constexpr std::string_view kSetOwner = "SetOwner";
// So that a frame's samples rarely need more than one datagram, and never a fragmented one.
constexpr std::size_t kSampleBytesAMessage = 1000;
constexpr std::size_t kMostParkedCalls = 20'000;

std::unordered_map<int, Ref<NetworkView>> views;

bool IsRemoteCall(const OperationInfo* operation) {
  return operation && !operation->parameters.empty() &&
         operation->parameters[0] == &kValueType<Rooms::Sender>;
}

// A number may fill a parameter of another numeric type or an enumeration; nothing else is converted.
std::optional<Argument> ArgumentFor(const ValueType* parameter, const Rooms::Value& value) {
  if (parameter == &kValueType<Rooms::Value>) return ArgumentOf(value);
  const auto unwrap = [&]<class T>(const T& held) -> std::optional<Argument> {
    if constexpr (!std::same_as<T, std::monostate>) {
      if (parameter == &kValueType<T>) return ArgumentOf(held);
      if (std::same_as<T, int> && parameter->write(parameter->make().get()).IsNumber())
        return ArgumentOf(held);
    }
    return std::nullopt;
  };
  return std::visit(unwrap, value.Held());
}

bool Invoke(Component& component, const OperationInfo& operation, const Rooms::Down::Called& call) {
  if (call.arguments.size() + 1 != operation.parameters.size()) return false;
  std::vector<Argument> arguments{ArgumentOf(call.sender)};
  for (const Rooms::Value& value : call.arguments) {
    const auto argument = ArgumentFor(operation.parameters[arguments.size()], value);
    if (!argument) return false;
    arguments.push_back(*argument);
  }
  Faults::Guard(component, [&] { operation.Call(component, arguments); });
  return true;
}

void Deliver(const NetworkView& view, const Rooms::Down::Called& call) {
  bool delivered = false;
  for (const Ref<Component>& component : view.Self().GetAll<Component>()) {
    const OperationInfo* operation = component ? component->GetType().FindOperation(call.operation) : nullptr;
    if (IsRemoteCall(operation)) delivered |= Invoke(*component, *operation, call);
  }
  if (delivered) return;
  Log::Warning("Rooms: view {} has no remote call \"{:.80}\" with the arguments that actor {} sent",
               call.view, call.operation, call.sender.actor);
}

// Tells whether the call is done with.
bool TryDeliver(const Rooms::Down::Called& call) {
  const Ref<NetworkView> view = NetworkView::WithId(call.view);
  if (!view || !view->HasStarted()) return !call.buffered && !(view && view->IsActiveAndEnabled());
  Deliver(*view, call);
  return true;
}

}  // namespace

void NetworkView::Describe(Type<NetworkView>& type) {
  type.Field("id", &NetworkView::id).Operation(kSetOwner, &NetworkView::SetOwner);
}

Ref<NetworkView> NetworkView::WithId(int id) {
  const auto found = views.find(id);
  return found == views.end() ? nullptr : found->second;
}

Ref<Object> NetworkView::Instantiate(const Ref<Object>& original, int id, Vec3 position, Quat rotation) {
  // The copy takes its id from the original, which has it only for that long.
  struct Loan {
    Ref<NetworkView> view;
    int before;
    ~Loan() {
      if (NetworkView* lent = view.Get()) lent->id = before;
    }
  };
  const Ref<NetworkView> view = original->Get<NetworkView>();
  const Loan loan{view, std::exchange(view->id, id)};
  return Korvan::Instantiate(original, position, rotation);
}

void NetworkView::OnCreate() {
  if (id != 0) Enrol();
}

void NetworkView::Enrol() {
  std::erase_if(views, [](const auto& entry) { return !entry.second; });
  const auto [entry, added] = views.emplace(id, this);
  if (!added) throw DataError(fmt::format("the view id {} is taken by {}", id, entry->second->Path()));
}

bool NetworkView::IsMine() const {
  if (Rooms::InRoom()) return ControllerActor() == Rooms::LocalActor();
  return owner == kScene || owner == Rooms::lastActor;
}

bool NetworkView::IsDrivenBy(const Rooms::Sender& sender) const {
  return sender.actor == owner || (sender.wasMaster && !OwnerPlayer());
}

void NetworkView::TransferOwnership(int actor) {
  if (!Rooms::InRoom()) return;
  if (id == 0) {
    // The lower half of an actor's ids is for what is spawned for it.
    owner = Rooms::LocalActor();
    id = owner * Rooms::kViewsPerActor + Rooms::kViewsPerActor / 2;
    while (WithId(id)) ++id;
    Enrol();
  }
  if (Rooms::Expect(IsMine() || Rooms::IsMaster(), "TransferOwnership"))
    Call(kSetOwner, Rooms::To::AllBuffered(), actor);
}

void NetworkView::SetOwner(const Rooms::Sender& sender, int actor) {
  if (sender.wasMaster || sender.actor == owner) owner = actor;
}

void NetworkView::CallWith(std::string_view operation, const Rooms::To& to, Rooms::Value::List arguments) {
  using Group = Rooms::To::Group;
  if (Rooms::InRoom() && id != 0) {
    Rooms::Send(Rooms::Up::Call{id, std::string(operation), std::move(arguments), to}, operation);
  } else if (to.group == Group::All || to.group == Group::AllBuffered) {
    Deliver(*this, {{Rooms::LocalActor(), true}, id, std::string(operation), std::move(arguments)});
  }
}

void NetworkView::Stream(std::string_view state) const {
  if (Rooms::PlayerCount() < 2 || id == 0 || !IsMine()) return;
  // Views stream in the same order every frame, so the step from the last id is mostly one.
  std::string& samples = session.stay.samples;
  Rooms::PutSample(samples, id - std::exchange(session.stay.lastSampledView, id), state);
  if (samples.size() > kSampleBytesAMessage) Rooms::SendSamples();
}

void Rooms::SendSamples() {
  std::string& samples = session.stay.samples;
  if (samples.empty() || !InRoom()) return;
  // Three bytes rather than five. It wraps every 65 s, which no sample is late by.
  const auto milliseconds = static_cast<int>(std::llround(Time::RealNow() * 1000) & 0xffff);
  static std::string message;
  Request request = Up::Stream{milliseconds, {std::move(samples)}};
  EncodeRequest(request, message);
  session.link->Send(message, Delivery::Unreliable);
  // The memory goes back, for the next ones.
  samples = std::move(std::get<Up::Stream>(request).samples.bytes);
  samples.clear();
  session.stay.lastSampledView = 0;
}

void Rooms::HandleInRoom(const Down::Streamed& streamed) try {
  const auto [entry, first] =
      session.stay.streamClocks.try_emplace(streamed.actor, streamed.milliseconds & 0xffff);
  std::int64_t& clock = entry->second;
  if (!first) clock += static_cast<std::int16_t>(static_cast<std::uint16_t>(streamed.milliseconds - clock));
  ForEachSample(streamed.samples.bytes, [&](int id, std::string_view state) {
    const Ref<NetworkView> view = NetworkView::WithId(id);
    if (!view || view->ControllerActor() != streamed.actor) return;
    view->sampled({streamed.actor, static_cast<double>(clock) / 1000, state});
  });
} catch (const DataError&) {
  // The relay does not look inside, so this is the peer's doing and no reason to disconnect.
  Log::Warning("Rooms: actor {} sent malformed samples", streamed.actor);
}

void Rooms::HandleInRoom(const Down::Called& called) {
  if (!TryDeliver(called) && session.stay.parked.size() < kMostParkedCalls)
    session.stay.parked.push_back(called);
}

void Rooms::DeliverParkedCalls() {
  const auto isDue = [](const Down::Called& call) {
    const Ref<NetworkView> view = NetworkView::WithId(call.view);
    return view && view->HasStarted();
  };
  // One at a time, since a call may pause the dispatch or end the stay.
  while (InRoom() && !IsDispatchPaused()) {
    std::vector<Down::Called>& parked = session.stay.parked;
    const auto due = std::ranges::find_if(parked, isDue);
    if (due == parked.end()) return;
    const Down::Called call = std::move(*due);
    parked.erase(due);
    TryDeliver(call);
  }
}

void Rooms::DestroyViewsOf(int actor) {
  std::erase_if(session.stay.parked,
                [&](const Down::Called& call) { return call.view / kViewsPerActor == actor; });
  for (const auto& [id, view] : views) {
    if (view && id / kViewsPerActor == actor) Destroy(view->Self());
  }
}

}  // namespace Korvan
