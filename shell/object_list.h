// ObjectList: the one container of runtime objects, a doubly linked list with a sentinel head.
#pragma once

// A node owns its payload, a separate heap block made with operator new[] of bytes
// (listPayloadNew) or with new of an object kind through listNodeNewOf.
struct ObjectNode {
    void* payload;
    ObjectNode* next;               // null at the end
    ObjectNode* previous;           // the sentinel for the first node
    void (*destroy)(void* payload); // frees the payload
};

// The sentinel head: its `next` is the first node. Walking visits the newest object first.
struct ObjectList {
    ObjectNode head{nullptr, nullptr, nullptr, nullptr};
    ObjectNode* first() const { return head.next; }
};

// A new unlinked node holding payload, freed later by destroy.
ObjectNode* listNodeNew(void* payload, void (*destroy)(void* payload));
// Links node in at the front of list.
void listInsertFront(ObjectList* list, ObjectNode* node);
// Unlinks node, frees its payload and the node, and returns the node that followed it.
// Walk a list as: for (n = list.first(); n;) n = dead ? listNodeUnlink(n) : n->next;
ObjectNode* listNodeUnlink(ObjectNode* node);
// Frees every node and payload from the first on; the list is empty afterwards.
void listFreeAll(ObjectList* list);

template <typename T> void listDestroyPayload(void* payload) {
    delete static_cast<T*>(payload);
}

// Allocates a T, links it at the front of list and returns it.
template <typename T> T* listPushFront(ObjectList* list, const T& value = T()) {
    T* payload = new T(value);
    listInsertFront(list, listNodeNew(payload, &listDestroyPayload<T>));
    return payload;
}

template <typename T> T* listPayload(ObjectNode* node) {
    return static_cast<T*>(node->payload);
}
