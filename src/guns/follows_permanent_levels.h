#pragma once

// A gun whose damage and range tables follow the permanent kind levels.
class FollowsPermanentLevels {
public:
    virtual ~FollowsPermanentLevels() = default;
    virtual void RefreshTables() = 0;

protected:
    FollowsPermanentLevels() = default;
    FollowsPermanentLevels(const FollowsPermanentLevels&) = default;
    FollowsPermanentLevels& operator=(const FollowsPermanentLevels&) = default;
};
