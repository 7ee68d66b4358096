#pragma once

/// An object that only has an identity: two of them are never the same,
/// which is all its holders need.
class IdentityHelper {};
