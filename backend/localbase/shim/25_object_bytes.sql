-- The bytes of storage objects. Supabase keeps them outside the database; here they sit beside
-- their rows, so they live and go with the cluster, survive a restart of the gateway, and are
-- written and removed in the same transaction as their row. Only the gateway reaches them, as
-- the owner.
create schema if not exists localbase_storage;

create table if not exists localbase_storage.object_bytes (
  object_id uuid primary key references storage.objects (id) on delete cascade,
  bytes bytea not null
);
