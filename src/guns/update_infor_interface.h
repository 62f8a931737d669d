#pragma once

// A gun whose damage and range tables follow the permanent kind levels.
class UpdateInforInterface {
public:
    virtual ~UpdateInforInterface() = default;
    virtual void InforUpdate() = 0;

protected:
    UpdateInforInterface() = default;
    UpdateInforInterface(const UpdateInforInterface&) = default;
    UpdateInforInterface& operator=(const UpdateInforInterface&) = default;
};
