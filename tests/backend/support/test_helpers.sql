-- Helpers for the SQL tests: users made through sign-up, acting as a user the way the gateway
-- does (role and request claims, local to the transaction), named ids, and assertions that
-- raise when an expectation fails. Every test file runs in one transaction that is rolled back.
create schema t;
grant usage on schema t to public;

create table t.names (
  name text primary key,
  id uuid not null
);
grant select on t.names to public;

-- Remembers an id under a name, so that statements written as text can refer to it.
create function t.remember(p_name text, p_id uuid) returns uuid
language sql security definer
as $$
  insert into t.names (name, id) values (p_name, p_id) returning id
$$;

create function t.id(p_name text) returns uuid
language plpgsql stable security definer
as $$
declare
  found_id uuid;
begin
  select id into found_id from t.names where name = p_name;
  if found_id is null then
    raise exception 'test: no id named %', p_name;
  end if;
  return found_id;
end
$$;

-- Signs a user up the way the auth server does; the name doubles as the nickname unless the
-- metadata says otherwise.
create function t.sign_up(p_name text, p_meta jsonb default null) returns uuid
language plpgsql security definer
as $$
declare
  uid uuid := gen_random_uuid();
begin
  insert into auth.users (id, email, email_confirmed_at, raw_user_meta_data)
  values (uid, uid || '@example.test', now(), coalesce(p_meta, jsonb_build_object('nickname', p_name)));
  return t.remember(p_name, uid);
end
$$;

create function t.code(p_name text) returns text
language sql stable security definer
as $$
  select friend_code from public.profiles where id = t.id(p_name)
$$;

create function t.act_as(p_name text) returns void
language plpgsql
as $$
begin
  perform set_config('role', 'none', true);
  perform set_config('request.jwt.claims',
    json_build_object('sub', t.id(p_name), 'role', 'authenticated')::text, true);
  perform set_config('role', 'authenticated', true);
end
$$;

create function t.act_as_anon() returns void
language plpgsql
as $$
begin
  perform set_config('role', 'none', true);
  perform set_config('request.jwt.claims', '{"role":"anon"}', true);
  perform set_config('role', 'anon', true);
end
$$;

create function t.act_as_service() returns void
language plpgsql
as $$
begin
  perform set_config('role', 'none', true);
  perform set_config('request.jwt.claims', '{"role":"service_role"}', true);
  perform set_config('role', 'service_role', true);
end
$$;

-- Back to the test's own rights, for set-up and inspection.
create function t.act_as_owner() returns void
language plpgsql
as $$
begin
  perform set_config('role', 'none', true);
  perform set_config('request.jwt.claims', '', true);
end
$$;

create function t.befriend(p_a text, p_b text) returns uuid
language sql security definer
as $$
  insert into public.friendships (requester_id, addressee_id, status, accepted_at)
  values (t.id(p_a), t.id(p_b), 'accepted', now())
  returning id
$$;

create function t.expect(p_condition boolean, p_what text) returns void
language plpgsql
as $$
begin
  if p_condition is not true then
    raise exception 'FAILED: %', p_what;
  end if;
end
$$;

create function t.expect_equal(p_actual anyelement, p_expected anyelement, p_what text) returns void
language plpgsql
as $$
begin
  if p_actual is distinct from p_expected then
    raise exception 'FAILED: % (got %, expected %)', p_what, p_actual, p_expected;
  end if;
end
$$;

-- Runs a statement as the current role and gives the message it failed with (undoing what it
-- changed), or null when it succeeded.
create function t.error_of(p_statement text) returns text
language plpgsql
as $$
begin
  execute p_statement;
  return null;
exception
  when others then
    return sqlerrm;
end
$$;

-- Runs a statement as the current role and expects it to fail with a message containing the
-- given text (case-sensitive, as the app matches it).
create function t.expect_error(p_statement text, p_message text) returns void
language plpgsql
as $$
declare
  message text := t.error_of(p_statement);
begin
  if message is null then
    raise exception 'FAILED: % succeeded, expected a message containing "%"', p_statement, p_message;
  end if;
  if strpos(message, p_message) = 0 then
    raise exception 'FAILED: % failed with "%", expected a message containing "%"', p_statement, message, p_message;
  end if;
end
$$;

-- How many rows a query gives to the current role.
create function t.count(p_query text) returns bigint
language plpgsql
as $$
declare
  result bigint;
begin
  execute 'select count(*) from (' || p_query || ') counted' into result;
  return result;
end
$$;

-- How many rows a data-changing statement touches as the current role.
create function t.affected(p_statement text) returns bigint
language plpgsql
as $$
declare
  result bigint;
begin
  execute p_statement;
  get diagnostics result = row_count;
  return result;
end
$$;

grant execute on all functions in schema t to public;
