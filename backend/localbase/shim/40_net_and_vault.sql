-- What a hosted project's pg_net and Vault give the scheduled jobs, in the small part the
-- migrations use. Requests only queue here: the gateway takes them from the queue after the
-- job commits, as pg_net's worker does, and answers those addressed to itself; nothing leaves
-- this machine. The Vault keeps what the gateway puts there at start (its address and service
-- key), in the clear: the cluster is a throw-away one, reached only by its owner.
create schema if not exists net;

create table if not exists net.http_request_queue (
  id bigserial primary key,
  method text not null,
  url text not null,
  headers jsonb not null,
  body bytea,
  timeout_milliseconds integer not null
);

create table if not exists net._http_response (
  id bigint,
  status_code integer,
  content_type text,
  headers jsonb,
  content text,
  timed_out boolean,
  error_msg text,
  created timestamptz not null default now()
);

create or replace function net.http_delete(
  url text,
  params jsonb default '{}'::jsonb,
  headers jsonb default '{}'::jsonb,
  timeout_milliseconds integer default 5000
) returns bigint
language plpgsql
as $$
declare
  queued bigint;
begin
  if params <> '{}'::jsonb then
    raise exception 'the local net.http_delete takes no params';
  end if;
  insert into net.http_request_queue (method, url, headers, timeout_milliseconds)
  values ('DELETE', url, headers, timeout_milliseconds)
  returning id into queued;
  return queued;
end
$$;

revoke all on schema net from public;
revoke all on function net.http_delete(text, jsonb, jsonb, integer) from public;

create schema if not exists vault;

create table if not exists vault.secrets (
  id uuid primary key default gen_random_uuid(),
  name text unique,
  description text not null default '',
  secret text not null
);

create or replace view vault.decrypted_secrets as
  select id, name, description, secret as decrypted_secret from vault.secrets;

create or replace function vault.create_secret(new_secret text, new_name text default null,
                                               new_description text default '') returns uuid
language sql
as $$
  insert into vault.secrets (name, description, secret) values (new_name, new_description, new_secret) returning id
$$;

revoke all on schema vault from public;
revoke all on function vault.create_secret(text, text, text) from public;
