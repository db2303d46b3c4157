#pragma once

class ObjectModel;

// The data model "Zentrova": its eighteen entities, tied together.
namespace ZentrovaModel {

// Raise when an entity, attribute or relationship is added; files stamped with
// a higher number come from a newer program and are not opened.
constexpr int kVersion = 1;

const ObjectModel& shared();

} // namespace ZentrovaModel
