// ObjectList operations.
#include "shell/object_list.h"

// Keeps nodes in a doubly linked list whose sentinel head gives even the first node a predecessor,
// so unlinking needs no special case for it.
ObjectNode* listNodeNew(void* payload, void (*destroy)(void* payload)) {
    return new ObjectNode{payload, nullptr, nullptr, destroy};
}

void listInsertFront(ObjectList* list, ObjectNode* node) {
    node->next = list->head.next;
    if (node->next != nullptr) node->next->previous = node;
    node->previous = &list->head;
    list->head.next = node;
}

ObjectNode* listNodeUnlink(ObjectNode* node) {
    ObjectNode* next = node->next;
    node->previous->next = next;
    if (next != nullptr) next->previous = node->previous;
    if (node->destroy != nullptr) node->destroy(node->payload);
    delete node;
    return next;
}

void listFreeAll(ObjectList* list) {
    ObjectNode* node = list->head.next;
    while (node != nullptr) {
        // Read before the delete, because node cannot be touched afterwards.
        ObjectNode* next = node->next;
        if (node->destroy != nullptr) node->destroy(node->payload);
        delete node;
        node = next;
    }
    // Until this line the sentinel still points at a deleted node.
    list->head.next = nullptr;
}
