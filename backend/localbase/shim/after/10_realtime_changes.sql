-- Row changes of the published tables for the gateway's realtime endpoint. Supabase reads them
-- from the write-ahead log; here a trigger queues each change and wakes the gateway, which
-- LISTENs on "localbase_realtime" and works through the queue, oldest first, removing changes
-- only once they are fanned out. The rows travel in a table and not in the notification,
-- because a notification holds at most 8000 bytes and rows can be longer.
-- Runs after the migrations, so that it sees every table they publish.
create schema localbase_realtime;
grant usage on schema localbase_realtime to anon, authenticated, service_role;

-- Read and emptied by the gateway, as the owner only.
create table localbase_realtime.changes (
  id bigint generated always as identity primary key,
  table_id regclass not null,
  type text not null check (type in ('INSERT', 'UPDATE', 'DELETE')),
  record jsonb,
  old_record jsonb,
  changed_at timestamptz not null default now()
);

create function localbase_realtime.queue_change() returns trigger
language plpgsql security definer
set search_path = ''
as $$
begin
  insert into localbase_realtime.changes (table_id, type, record, old_record)
  values (tg_relid, tg_op,
          case when tg_op <> 'DELETE' then to_jsonb(new) end,
          case when tg_op <> 'INSERT' then to_jsonb(old) end);
  -- Equal notifications fold into one per transaction; one wake-up takes the whole queue.
  perform pg_notify('localbase_realtime', '');
  return null;
end
$$;
revoke all on function localbase_realtime.queue_change() from public;

-- Each published table has a stage: an empty copy with the same readers and the same select
-- policies, and a column naming the change each staged row comes from. The gateway puts a batch
-- of changed rows there (the new row; the old one of a delete) as the owner inside a transaction
-- that it rolls back, and reads them as each subscriber, so row-level security judges each row
-- as it was changed, deleted rows included, exactly as it judges the table's own rows.
create table localbase_realtime.stages (
  table_id regclass primary key,
  stage regclass not null unique
);
grant select on localbase_realtime.stages to anon, authenticated, service_role;

do $$
declare
  published record;
  stage regclass;
  reader oid;
  policy record;
begin
  for published in
    select format('%I.%I', p.schemaname, p.tablename)::regclass as table_id, p.schemaname, p.tablename
      from pg_publication_tables p
     where p.pubname = 'supabase_realtime'
  loop
    execute format('create trigger localbase_realtime_change after insert or update or delete on %s '
                   'for each row execute function localbase_realtime.queue_change()', published.table_id);

    execute format('create table localbase_realtime.%I (like %s, localbase_change_id bigint)',
                   'stage_' || published.schemaname || '_' || published.tablename, published.table_id);
    stage := format('localbase_realtime.%I', 'stage_' || published.schemaname || '_' || published.tablename);
    insert into localbase_realtime.stages (table_id, stage) values (published.table_id, stage);

    for reader in
      select distinct a.grantee
        from pg_class c, aclexplode(c.relacl) a
       where c.oid = published.table_id and a.privilege_type = 'SELECT'
    loop
      execute format('grant select on %s to %s', stage,
                     case when reader = 0 then 'public' else reader::regrole::text end);
    end loop;

    if (select c.relrowsecurity from pg_class c where c.oid = published.table_id) then
      execute format('alter table %s enable row level security', stage);
    end if;
    -- A policy without a using expression lets no one read.
    for policy in
      select p.polname, p.polpermissive, pg_get_expr(p.polqual, p.polrelid) as qual,
             (select string_agg(case when r = 0 then 'public' else r::regrole::text end, ', ')
                from unnest(p.polroles) r) as roles
        from pg_policy p
       where p.polrelid = published.table_id and p.polcmd in ('r', '*') and p.polqual is not null
    loop
      execute format('create policy %I on %s as %s for select to %s using (%s)', policy.polname, stage,
                     case when policy.polpermissive then 'permissive' else 'restrictive' end,
                     policy.roles, policy.qual);
    end loop;
  end loop;
end
$$;

-- The text of `branch` once for each stage, with %1$s the table's oid, %2$s the stage's name
-- and %3$s the {name, type} of each of the table's columns, as a JSON text: the functions below
-- are written out with one branch of plain SQL per stage, so that the session keeps each
-- branch's plan instead of planning a dynamic statement on every call.
create function localbase_realtime.per_stage(branch text) returns text
language sql stable
set search_path = ''
as $$
  select coalesce(string_agg(format(branch, s.table_id::oid, format('%I.%I', n.nspname, c.relname),
                                    (select jsonb_agg(jsonb_build_object('name', a.attname, 'type', t.typname)
                                                      order by a.attnum)
                                       from pg_catalog.pg_attribute a
                                       join pg_catalog.pg_type t on t.oid = a.atttypid
                                      where a.attrelid = s.table_id and a.attnum > 0 and not a.attisdropped)),
                             '' order by s.table_id::oid), '')
    from localbase_realtime.stages s
    join pg_catalog.pg_class c on c.oid = s.stage
    join pg_catalog.pg_namespace n on n.oid = c.relnamespace
$$;

-- Puts the shown row of each of these changes (the new row; the old one of a delete) on its
-- table's stage, as the owner; a table without a stage is left out. The staged tables are
-- named for the rest of the transaction, so that visible_changes reads only their stages.
do $stages$
begin
  execute format($function$
    create function localbase_realtime.stage_changes(p_changes bigint[]) returns void
    language plpgsql
    set search_path = ''
    as $body$
    declare
      tables oid[] := array(select distinct c.table_id::oid from localbase_realtime.changes c
                             where c.id = any (p_changes));
    begin
      perform set_config('localbase_realtime.staged_tables', tables::text, true);%s
    end
    $body$
    $function$, localbase_realtime.per_stage($branch$
    if %1$s::oid = any (tables) then
      insert into %2$s
      select r.* from localbase_realtime.changes c,
             jsonb_populate_record(null::%2$s,
                                   coalesce(c.record, c.old_record) || jsonb_build_object('localbase_change_id', c.id)) r
       where c.id = any (p_changes) and c.table_id::oid = %1$s::oid;
    end if;$branch$));
end
$stages$;
revoke all on function localbase_realtime.stage_changes(bigint[]) from public;

-- Which staged changes of these tables the caller, acting as a subscriber with its role and
-- claims, may see, and the {name, type} of each column of the table that it may read: one row
-- per table with anything visible. Only the stages of tables staged in this transaction are
-- read; the others are empty. A kept plan that row-level security shaped is planned again
-- when the role changes. A caller that may read the whole table may read every column, and
-- those are written out here rather than looked up column by column in every batch.
do $stages$
begin
  execute format($function$
    create function localbase_realtime.visible_changes(p_tables oid[])
    returns table (table_id oid, change_ids bigint[], columns jsonb)
    language plpgsql stable
    set search_path = ''
    as $body$
    declare
      staged oid[] := coalesce(nullif(current_setting('localbase_realtime.staged_tables', true), '')::oid[], '{}');
    begin%s
    end
    $body$
    $function$, localbase_realtime.per_stage($branch$
    if %1$s::oid = any (p_tables) and %1$s::oid = any (staged) and has_table_privilege(%2$L::regclass, 'select') then
      select array_agg(s.localbase_change_id) from %2$s s into change_ids;
      if change_ids is not null then
        table_id := %1$s::oid;
        if has_table_privilege(%1$s::oid, 'select') then
          columns := %3$L::jsonb;
        else
          columns := (
            select jsonb_agg(jsonb_build_object('name', a.attname, 'type', t.typname) order by a.attnum)
              from pg_catalog.pg_attribute a
              join pg_catalog.pg_type t on t.oid = a.atttypid
             where a.attrelid = %1$s::oid and a.attnum > 0 and not a.attisdropped
               and has_column_privilege(%1$s::oid, a.attnum, 'select'));
        end if;
        return next;
      end if;
    end if;$branch$));
end
$stages$;
drop function localbase_realtime.per_stage(text);
grant execute on function localbase_realtime.visible_changes(oid[]) to anon, authenticated, service_role;
