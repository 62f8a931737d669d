#include "services/admob_manager.h"

engine::Ref<AdmobManager> AdmobManager::instan;
